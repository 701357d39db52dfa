/*
 * Declares the stock scrap note as a header with lines, and a collection for each. A line reaches
 * its header through KcBfdh(), and the header its lines through KcBfds(). The warehouse is chosen
 * once on the header, while goods, quantity and reason are set on the line.
 */
#pragma once

#include "basicdata/hw_bfrc.h"
#include "inventory/warehouse_header.h"
#include "inventory/warehouse_line.h"

namespace tamvo {

// Declared ahead because the line names its header, while the header's base class needs the line
// collection as a template argument. The bodies that cast to the header therefore stand in the
// source file.
class KcBfdh;

/// 库存报废单: a line of a stock scrap note.
class KcBfd final : public WarehouseLine {
public:
    int KcBfdId() const { return Id(); }
    int KcBfdKey() const { return Key(); }
    // The method has the name of the class and hides it inside this one, hence the `tamvo::`
    // before the type.
    tamvo::KcBfdh& KcBfdh() const;
    const tamvo::HwBfrc& HwBfrc() const { return mReason.Get(); }
    const QString& ReasonName() const { return mReason.Label(); }
    double KcBfdQty() const { return mQty; }
    const QString& KcBfdBz() const { return mBz; }
    const QString& KcBfdSysDat() const { return mStamp.date; }
    const QString& KcBfdSysTime() const { return mStamp.time; }

    void SetKcBfdId(int state) { SetId(state); }
    void SetKcBfdKey(int key) { SetKey(key); }
    void SetKcBfdh(tamvo::KcBfdh& header);
    void SetKcBfd_HwBmCode(const QString& code) { ChooseGoods(code); }
    // The message refuses quantities below zero, where a transfer line's asks for more than zero.
    void SetKcBfdQty(double qty) { SetNonNegativeQty(qty, "报废数量不能小于零！"); }
    void SetKcBfd_HwBfrcMc(const QString& name);
    void SetKcBfdBz(const QString& remark) { mBz = remark; }

private:
    Calls CallTexts() const override;
    void Read(FieldReader& row) override;
    Values Inputs() const override;

    // Read fills it with the stored reason, SetKcBfd_HwBfrcMc chooses another by name, and Inputs
    // saves its number.
    Reference<tamvo::HwBfrc> mReason;
};

class KcBfds : public CollectionOf<KcBfd, LineCollection> {
    QString Query(const QString& headerNo) const override;
};

/// The header of a stock scrap note.
class KcBfdh final : public HeaderOf<tamvo::KcBfds, WarehouseHeader> {
public:
    int KcBfdhId() const { return Id(); }
    int KcBfdhKey() const { return Key(); }
    // The cast is unchecked and relies on Lines() being the collection type given to HeaderOf.
    tamvo::KcBfds& KcBfds() { return static_cast<tamvo::KcBfds&>(Lines()); }
    const QString& KcBfdhDocno() const { return mDocno; }
    const QString& KcBfdhDat() const { return mDat; }
    double KcBfdh_HwCkno() const { return mWarehouse.No(); }
    const QString& KcBfdhSysDat() const { return mStamp.date; }
    const QString& KcBfdhSysTime() const { return mStamp.time; }
    double KcBfdhNo() const { return No(); }

    void SetKcBfdhKey(int key) { SetKey(key); }
    void SetKcBfdhDocno(const QString& docno);
    void SetKcBfdhDat(const QString& date);
    void SetKcBfdh_HwCkMc(const QString& name) { ChooseWarehouse(name); }
    // Finds the header by document number or by record number. The default for `no` applies to
    // calls made through this class, not through a base.
    int Requery(const QString& docno, double no = 0) override;

private:
    // Unlike the transfer note's header, this one leaves Read and Inputs to its base classes,
    // which handle the warehouse too.
    Calls CallTexts() const override;
};

class KcBfdhs : public CollectionOf<KcBfdh> {
public:
    void Fillbydb(const QString& vWhereStr = {});
};

} // namespace tamvo
