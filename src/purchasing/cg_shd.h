/*
 * Models purchase receipt and return notes on top of the purchase order. A `CgShd` line leads back
 * to the ordered `CgPod` line and from there to the order's header, while the note itself is a
 * `CgShdh` with its `CgShds`. The kind is set on the header, not on the lines.
 */
#pragma once

#include "documents/shipment_line.h"
#include "purchasing/cg_pod.h"

namespace tamvo {

// Declared ahead because the classes need each other: the header is built from `CgShds`, whose
// element `CgShd` returns its header. A reference needs no full type; the cast to it does and
// stands in the .cpp file.
class CgShdh;

/// 采购收货单: a line of a purchase receipt note or a purchase return note.
class CgShd final : public ShipmentLine<CgPod> {
public:
    int CgShdId() const { return Id(); }
    int CgShdKey() const { return Key(); }
    tamvo::CgShdh& CgShdh() const;
    const tamvo::CgPod& CgPod() const { return Ordered(); }
    // Goes from the ordered line to its header and returns a reference into it, so the text lives
    // no longer than that header.
    const QString& OrderDocno() const { return CgPod().CgPodh().CgPodhDocno(); }
    double CgShdQty() const { return mQty; }
    double CgShdPrice() const { return mPrice; }
    double CgShdAmt() const { return mAmt; }
    const QString& CgShdBz() const { return mBz; }
    const QString& CgShdSysDat() const { return mStamp.date; }
    const QString& CgShdSysTime() const { return mStamp.time; }

    void SetCgShdId(int state) { SetId(state); }
    void SetCgShdKey(int key) { SetKey(key); }
    void SetCgShdh(tamvo::CgShdh& header);
    void SetCgShd_HwBmCode(const QString& code) { ChooseGoods(code); }
    // Each line names its own warehouse, unlike a stock count, where the header's holds for all
    // lines.
    void SetCgShd_HwCkMc(const QString& name) { ChooseWarehouse(name); }
    void SetCgShdQty(double qty) { SetShippedQty(qty); }
    void SetCgShdPrice(double price) { SetShippedPrice(price); }
    void SetCgShdBz(const QString& remark) { mBz = remark; }

private:
    Calls CallTexts() const override;
    std::shared_ptr<DocumentHeader> LoadHeader() const override;
};

class CgShds : public CollectionOf<CgShd, LineCollection> {
    QString Query(const QString& headerNo) const override;
};

/// The header of a purchase receipt note or a purchase return note. Both kinds share one number space and one wording.
class CgShdh final : public HeaderOf<tamvo::CgShds, ShipmentHeader> {
public:
    int CgShdhId() const { return Id(); }
    int CgShdhKey() const { return Key(); }
    tamvo::CgShds& CgShds() { return static_cast<tamvo::CgShds&>(Lines()); }
    const QString& CgShdhDocno() const { return mDocno; }
    const QString& CgShdhDat() const { return mDat; }
    const QString& CgShdhSysDat() const { return mStamp.date; }
    const QString& CgShdhSysTime() const { return mStamp.time; }
    double CgShdhNo() const { return No(); }

    void SetCgShdhKey(int key) { SetKey(key); }
    // 1 is a receipt, 2 a return. The signature is the one that `KindOf` takes to give new records
    // a window's kind.
    void SetCgShdhType(int kind);
    void SetCgShdhDocno(const QString& docno);
    void SetCgShdhDat(const QString& date);
    void SetCgShdh_KhCode(const QString& code);

    int Requery(const QString& docno, double no = 0) override;

private:
    Calls CallTexts() const override;
};

class CgShdhs : public CollectionOf<CgShdh> {
public:
    void Fillbydb(const QString& vWhereStr = {});
};

} // namespace tamvo
