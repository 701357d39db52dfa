#pragma once

#include "basicdata/hw_pd_rc.h"
#include "inventory/warehouse_header.h"
#include "inventory/warehouse_line.h"

namespace tamvo {

class KcPddh;

/// 库存盘点单: a line of a stock count note. Its quantity and amount are the counted ones.
class KcPdd final : public WarehouseLine {
public:
    int KcPddId() const { return Id(); }
    int KcPddKey() const { return Key(); }
    tamvo::KcPddh& KcPddh() const;
    const tamvo::HwPdRc& HwPdRc() const { return mReason.Get(); }
    const QString& ReasonName() const { return mReason.Label(); }
    double KcPdd_HwBmno() const { return mGoods.No(); }
    double KcPddQty1() const { return mBookQty; }
    double KcPddQty2() const { return mQty; }
    const QString& KcPddBz() const { return mBz; }
    const QString& KcPddSysDat() const { return mStamp.date; }
    const QString& KcPddSysTime() const { return mStamp.time; }

    void SetKcPddId(int state) { SetId(state); }
    void SetKcPddKey(int key) { SetKey(key); }
    void SetKcPddh(tamvo::KcPddh& header);
    /// Takes goods that another line of the note holds too, which the save refuses unless that line lets them go.
    /// Another code also works out the book quantity, for the note's warehouse of this moment, as the save will book
    /// it; the save reads what the database booked.
    void SetKcPdd_HwBmCode(const QString& code);
    void SetKcPddQty2(double qty) { SetNonNegativeQty(qty, "实盘数量不能小于零！"); }
    void SetKcPdd_HwPdrcMc(const QString& name);
    void SetKcPddBz(const QString& remark) { mBz = remark; }

    /// Also takes the book figures that the database worked out, which the line has booked.
    void TakeStored(std::optional<Values> stored) override;
    /// The goods that the database holds for the line; 0 for a new line.
    double StoredGoods() const;

private:
    double BookQuantity(double warehouse, double balance) const;
    Calls CallTexts() const override;
    void Read(FieldReader& row) override;
    Values Inputs() const override;

    double mBookQty = 0;
    double mBookAmt = 0;
    Reference<tamvo::HwPdRc> mReason;
};

class KcPdds : public CollectionOf<KcPdd, LineCollection> {
    QString Query(const QString& headerNo) const override;
    /// The database refuses a second line of the same goods at once, also for a moment in the middle of the save, so
    /// a line takes goods only after the line that held them has let them go.
    void Send() override;
};

/// The header of a stock count note.
class KcPddh final : public HeaderOf<tamvo::KcPdds, WarehouseHeader> {
public:
    int KcPddhId() const { return Id(); }
    int KcPddhKey() const { return Key(); }
    tamvo::KcPdds& KcPdds() { return static_cast<tamvo::KcPdds&>(Lines()); }
    const QString& KcPddhDocno() const { return mDocno; }
    const QString& KcPddhDat() const { return mDat; }
    double KcPddh_HwCkno() const { return mWarehouse.No(); }
    const QString& KcPddhSysDat() const { return mStamp.date; }
    const QString& KcPddhSysTime() const { return mStamp.time; }
    double KcPddhNo() const { return No(); }

    void SetKcPddhKey(int key) { SetKey(key); }
    void SetKcPddhDocno(const QString& docno);
    void SetKcPddhDat(const QString& date);
    void SetKcPddh_HwCkMc(const QString& name) { ChooseWarehouse(name); }
    int Requery(const QString& docno, double no = 0) override;

private:
    Calls CallTexts() const override;
};

class KcPddhs : public CollectionOf<KcPddh> {
public:
    void Fillbydb(const QString& vWhereStr = {});
};

} // namespace tamvo
