/*
 * Gives the lines and headers of sales shipments, and collections of both, their own names over
 * the shared document classes. Most accessors only forward to members that come from ShipmentLine
 * and HeaderOf, so a change of behaviour usually belongs in those bases. From a header, XsFhds()
 * leads to the lines; from a line, XsFhdh() leads back to the header and XsSod() to the order
 * line.
 */
#pragma once

#include "documents/shipment_line.h"
#include "sales/xs_sod.h"

namespace tamvo {

class XsFhdh;

/// 销售发货单: a line of a sales delivery note or a sales return note.
class XsFhd final : public ShipmentLine<XsSod> {
public:
    int XsFhdId() const { return Id(); }
    int XsFhdKey() const { return Key(); }
    // The method hides the class of the same name inside this scope, so the type must be written
    // with its namespace.
    tamvo::XsFhdh& XsFhdh() const;
    const tamvo::XsSod& XsSod() const { return Ordered(); }
    // Goes from the order line to its header and returns a reference to the number held there, so
    // this line keeps no copy that could go stale.
    const QString& OrderDocno() const { return XsSod().XsSodh().XsSodhDocno(); }
    double XsFhd_XsFhdhno() const { return mHeaderNo; }
    double XsFhd_HwBmno() const { return mGoods.No(); }
    double XsFhd_XsSodno() const { return mOrderedNo; }
    double XsFhd_HwCkno() const { return mWarehouse.No(); }
    double XsFhdQty() const { return mQty; }
    double XsFhdPrice() const { return mPrice; }
    double XsFhdAmt() const { return mAmt; }
    const QString& XsFhdBz() const { return mBz; }
    const QString& XsFhdSysDat() const { return mStamp.date; }
    const QString& XsFhdSysTime() const { return mStamp.time; }
    double XsFhdNo() const { return No(); }

    void SetXsFhdId(int state) { SetId(state); }
    void SetXsFhdKey(int key) { SetKey(key); }
    void SetXsFhdh(tamvo::XsFhdh& header);
    void SetXsFhd_HwBmCode(const QString& code) { ChooseGoods(code); }
    void SetXsFhd_HwCkMc(const QString& name) { ChooseWarehouse(name); }
    void SetXsFhdQty(double qty) { SetShippedQty(qty); }
    void SetXsFhdPrice(double price) { SetShippedPrice(price); }
    void SetXsFhdBz(const QString& remark) { mBz = remark; }

    int Requery(double no);

private:
    Calls CallTexts() const override;
    std::shared_ptr<DocumentHeader> LoadHeader() const override;
};

class XsFhds : public CollectionOf<XsFhd, LineCollection> {
    QString Query(const QString& headerNo) const override;
};

/// The header of a sales delivery note or a sales return note. Both kinds share one number space and one wording.
class XsFhdh final : public HeaderOf<tamvo::XsFhds, ShipmentHeader> {
public:
    int XsFhdhId() const { return Id(); }
    int XsFhdhKey() const { return Key(); }
    // The cast is unchecked: the object behind Lines() must be of the collection type that
    // HeaderOf is given above.
    tamvo::XsFhds& XsFhds() { return static_cast<tamvo::XsFhds&>(Lines()); }
    const QString& XsFhdhDocno() const { return mDocno; }
    const QString& XsFhdhDat() const { return mDat; }
    int XsFhdhType() const { return mType; }
    double XsFhdh_Khno() const { return mPartner.No(); }
    const QString& XsFhdhSysDat() const { return mStamp.date; }
    const QString& XsFhdhSysTime() const { return mStamp.time; }
    double XsFhdhNo() const { return No(); }

    void SetXsFhdhId(int state) { SetId(state); }
    void SetXsFhdhKey(int key) { SetKey(key); }
    void SetXsFhdhType(int kind);
    void SetXsFhdhDocno(const QString& docno);
    void SetXsFhdhDat(const QString& date);
    void SetXsFhdh_KhCode(const QString& code);

    // A default argument follows the static type of the call, so a call through a base class takes
    // that class's default, not this one.
    int Requery(const QString& docno, double no = 0) override;

private:
    Calls CallTexts() const override;
};

class XsFhdhs : public CollectionOf<XsFhdh> {
public:
    void Fillbydb(const QString& vWhereStr = {});
};

} // namespace tamvo
