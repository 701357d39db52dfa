/*
 * Models a purchase order as a header with its lines, and the list of such headers. `CgPod` and
 * `CgPodh` mostly give names of their own to what their base classes hold; what they add is the
 * SQL, in private overrides that are reached through the bases. A receipt line in turn refers to a
 * `CgPod` as the line that was ordered.
 */
#pragma once

#include "documents/order_line.h"
#include "documents/partner_header.h"

namespace tamvo {

class CgPodh;

/// 采购订单: a line of a purchase order.
class CgPod final : public OrderLine {
public:
    // `Id`, `Key` and `No` differ: the setter of the first takes a state, `Key` is the number that
    // the collection gives, and `No` is the identity in the database.
    int CgPodId() const { return Id(); }
    int CgPodKey() const { return Key(); }
    tamvo::CgPodh& CgPodh() const;
    double CgPodQty() const { return mQty; }
    double CgPodPrice() const { return mPrice; }
    double CgPodAmt() const { return mAmt; }
    const QString& CgPodDDat() const { return mDDat; }
    const QString& CgPodBz() const { return mBz; }
    const QString& CgPodSysDat() const { return mStamp.date; }
    const QString& CgPodSysTime() const { return mStamp.time; }
    double CgPodNo() const { return No(); }

    void SetCgPodId(int state) { SetId(state); }
    void SetCgPodKey(int key) { SetKey(key); }
    void SetCgPodh(tamvo::CgPodh& header);
    void SetCgPod_HwBmCode(const QString& code) { ChooseGoods(code); }
    void SetCgPodQty(double qty) { SetOrderedQty(qty); }
    void SetCgPodPrice(double price) { SetOrderedPrice(price); }
    // Kept as given: an empty text is accepted, while the header's date is refused when empty.
    void SetCgPodDDat(const QString& date) { mDDat = date; }
    void SetCgPodBz(const QString& remark) { mBz = remark; }

    int Requery(double no);

private:
    Calls CallTexts() const override;
    std::shared_ptr<DocumentHeader> LoadHeader() const override;
};

class CgPods : public CollectionOf<CgPod, LineCollection> {
    QString Query(const QString& headerNo) const override;
};

/// The header of a purchase order.
class CgPodh final : public HeaderOf<tamvo::CgPods, PartnerHeader> {
public:
    int CgPodhId() const { return Id(); }
    int CgPodhKey() const { return Key(); }
    tamvo::CgPods& CgPods() { return static_cast<tamvo::CgPods&>(Lines()); }
    const QString& CgPodhDocno() const { return mDocno; }
    const QString& CgPodhDat() const { return mDat; }
    const QString& CgPodhSysDat() const { return mStamp.date; }
    const QString& CgPodhSysTime() const { return mStamp.time; }
    double CgPodhNo() const { return No(); }

    void SetCgPodhKey(int key) { SetKey(key); }
    void SetCgPodhDocno(const QString& docno);
    void SetCgPodhDat(const QString& date);
    void SetCgPodh_KhCode(const QString& code);

    int Requery(const QString& docno, double no = 0) override;

private:
    Calls CallTexts() const override;
};

class CgPodhs : public CollectionOf<CgPodh> {
public:
    // Takes no condition, so `AllOf<CgPodhs>()` works only without a filter.
    void Fillbydb();
};

} // namespace tamvo
