/*
 * Holds a business partner, whose code is the inherited label and whose other details are fields
 * of its own. The kind, code and name pass a check when they are set, while the contact details
 * are stored as given. The base class reads and saves the record through the private overrides,
 * and the collection loads partners in code order, all or those that a condition picks.
 */
#pragma once

#include "records/collection.h"
#include "records/master_record.h"

namespace tamvo {

/// 客户: a business partner. Customers (kind 1) and suppliers (kind 2) share one table, one code space and one name
/// space.
class Kh final : public MasterRecord {
public:
    int KhId() const { return Id(); }
    int KhKey() const { return Key(); }
    int KhType() const { return mType; }
    const QString& KhCode() const { return mLabel; }
    const QString& KhMc() const { return mMc; }
    const QString& KhTel() const { return mTel; }
    const QString& KhFax() const { return mFax; }
    const QString& KhEmail() const { return mEmail; }
    const QString& KhWww() const { return mWww; }
    const QString& KhAdd() const { return mAdd; }
    const QString& KhPCode() const { return mPCode; }
    const QString& KhLinkMan() const { return mLinkMan; }
    int KhIsStop() const { return IsStop(); }
    double KhNo() const { return No(); }

    void SetKhId(int state) { SetId(state); }
    void SetKhKey(int key) { SetKey(key); }
    void SetKhType(int kind);
    void SetKhCode(const QString& code);
    void SetKhMc(const QString& name);
    void SetKhTel(const QString& telephone) { mTel = telephone; }
    void SetKhFax(const QString& fax) { mFax = fax; }
    void SetKhEmail(const QString& email) { mEmail = email; }
    void SetKhWww(const QString& website) { mWww = website; }
    void SetKhAdd(const QString& address) { mAdd = address; }
    void SetKhPCode(const QString& postalCode) { mPCode = postalCode; }
    void SetKhLinkMan(const QString& contact) { mLinkMan = contact; }
    void SetKhIsStop(int flag) { SetIsStop(flag); }

    // Hands over the whole record, so that a field added later is covered without a change here.
    Undo Checkpoint() override { return Remember(*this); }

private:
    Calls CallTexts() const override;
    QString LookupQuery() const override;
    void Read(FieldReader& row) override;
    // Kept apart from `Inputs` because the update call has no mark for the kind.
    Values FixedInputs() const override { return {mType}; }
    // The order is that of the columns after the kind in `Kh::Read`, and the values go to the
    // procedure by position, so two swapped texts would land in each other's column without an
    // error.
    Values Inputs() const override { return {mLabel, mMc, mTel, mFax, mEmail, mWww, mAdd, mPCode, mLinkMan, mIsStop}; }

    // Neither kind until it is set: `SetKhType` accepts just 1 and 2.
    int mType = 0;
    QString mMc;
    QString mTel;
    QString mFax;
    QString mEmail;
    QString mWww;
    QString mAdd;
    QString mPCode;
    QString mLinkMan;
};

class Khs : public CollectionOf<Kh> {
public:
    // The condition is SQL over the columns of KHREC, without the word WHERE, which `Fillbydb`
    // supplies.
    void Fillbydb(const QString& mWhereStr = {});
};

} // namespace tamvo
