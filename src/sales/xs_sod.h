/*
 * Gives the lines and headers of sales orders, and collections of both, their own names over the
 * shared document classes. Accessors mostly forward to inherited members, while the overrides
 * provide the SQL calls, the line query and the loading of a line's header. A header reaches its
 * lines through XsSods(), and a line its header through XsSodh(). Shipment lines build on XsSod as
 * the line that they fulfil, so its interface is used beyond orders.
 */
#pragma once

#include "documents/order_line.h"
#include "documents/partner_header.h"

namespace tamvo {

// Declared ahead because a line refers to its header, while the header's base class needs the line
// collection to be defined first.
class XsSodh;

/// 销售订单: a line of a sales order.
class XsSod final : public OrderLine {
public:
    int XsSodId() const { return Id(); }
    int XsSodKey() const { return Key(); }
    tamvo::XsSodh& XsSodh() const;
    // Reads the number kept on the line itself, whereas XsSodh() goes through the header object.
    double XsSod_XsSodhno() const { return mHeaderNo; }
    double XsSod_HwBmno() const { return mGoods.No(); }
    double XsSodQty() const { return mQty; }
    double XsSodPrice() const { return mPrice; }
    double XsSodAmt() const { return mAmt; }
    // This class offers no setter for the fulfilled quantity, nor for the amount above: callers
    // can only read them here.
    double XsSodOQty() const { return mFulfilledQty; }
    const QString& XsSodDDat() const { return mDDat; }
    const QString& XsSodBz() const { return mBz; }
    const QString& XsSodSysDat() const { return mStamp.date; }
    const QString& XsSodSysTime() const { return mStamp.time; }
    double XsSodNo() const { return No(); }

    void SetXsSodId(int state) { SetId(state); }
    void SetXsSodKey(int key) { SetKey(key); }
    void SetXsSodh(tamvo::XsSodh& header);
    void SetXsSod_HwBmCode(const QString& code) { ChooseGoods(code); }
    void SetXsSodQty(double qty) { SetOrderedQty(qty); }
    void SetXsSodPrice(double price) { SetOrderedPrice(price); }
    // Stored as given, even when empty, unlike the order date in the header, which is passed
    // through Required.
    void SetXsSodDDat(const QString& date) { mDDat = date; }
    void SetXsSodBz(const QString& remark) { mBz = remark; }

    int Requery(double no);

private:
    Calls CallTexts() const override;
    std::shared_ptr<DocumentHeader> LoadHeader() const override;
};

// Query is private here, so code that holds an XsSods cannot call it; it is reached through the
// virtual function that it overrides.
class XsSods : public CollectionOf<XsSod, LineCollection> {
    QString Query(const QString& headerNo) const override;
};

/// The header of a sales order.
class XsSodh final : public HeaderOf<tamvo::XsSods, PartnerHeader> {
public:
    int XsSodhId() const { return Id(); }
    int XsSodhKey() const { return Key(); }
    tamvo::XsSods& XsSods() { return static_cast<tamvo::XsSods&>(Lines()); }
    const QString& XsSodhDocno() const { return mDocno; }
    const QString& XsSodhDat() const { return mDat; }
    double XsSodh_Khno() const { return mPartner.No(); }
    const QString& XsSodhSysDat() const { return mStamp.date; }
    const QString& XsSodhSysTime() const { return mStamp.time; }
    double XsSodhNo() const { return No(); }

    void SetXsSodhId(int state) { SetId(state); }
    void SetXsSodhKey(int key) { SetKey(key); }
    void SetXsSodhDocno(const QString& docno);
    void SetXsSodhDat(const QString& date);
    void SetXsSodh_KhCode(const QString& code);

    int Requery(const QString& docno, double no = 0) override;

private:
    Calls CallTexts() const override;
};

// Loads every order that the header query returns, sorted by document number; it takes no
// condition to narrow them.
class XsSodhs : public CollectionOf<XsSodh> {
public:
    void Fillbydb();
};

} // namespace tamvo
