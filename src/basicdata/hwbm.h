/*
 * Describes a kind of goods by a unique code, kept in the inherited label, and a name and a unit
 * of its own. The base class gets at these through the overrides below, which pass them on in one
 * fixed order.
 */
#pragma once

#include "records/collection.h"
#include "records/master_record.h"

namespace tamvo {

/// 货物编码: one kind of goods.
class Hwbm final : public MasterRecord {
public:
    int HwbmId() const { return Id(); }
    int HwbmKey() const { return Key(); }
    const QString& HwBmCode() const { return mLabel; }
    const QString& HwBmMc() const { return mMc; }
    const QString& HwBmDw() const { return mDw; }
    int HwBmIsStop() const { return IsStop(); }
    double HwBmNo() const { return No(); }

    void SetHwbmId(int state) { SetId(state); }
    void SetHwbmKey(int key) { SetKey(key); }
    void SetHwBmCode(const QString& code);
    void SetHwBmMc(const QString& name);
    void SetHwBmDw(const QString& unit);
    void SetHwBmIsStop(int flag) { SetIsStop(flag); }

    Undo Checkpoint() override { return Remember(*this); }

private:
    Calls CallTexts() const override;
    QString LookupQuery() const override;
    // Follows the column order of `LookupQuery` and `Hwbms::Fillbydb`; a column added in the
    // middle of one has to be added at the same place in the others.
    void Read(FieldReader& row) override { row >> mLabel >> mMc >> mDw >> mIsStop; }
    Values Inputs() const override { return {mLabel, mMc, mDw, mIsStop}; }

    QString mMc;
    QString mDw;
};

class Hwbms : public CollectionOf<Hwbm> {
public:
    void Fillbydb();
};

} // namespace tamvo
