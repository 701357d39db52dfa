#include "inventory/kc_pdd.h"

#include "base/number_text.h"
#include "records/validation.h"
#include "schema/procedures.h"
#include "session/session.h"

#include <map>

namespace tamvo {
namespace {

// The database refuses the same, so that no path stores a balance that no line explains.
constexpr const char* SecondCount = schema::SecondCountRefusal;

constexpr const char* SelectHeaders =
    "SELECT KcPddHDOCNO,KcPddHDAT,KcPddH_HwCkMc=HwCkMc,KcPddH_HwCkno,KcPddHSYSDAT,KcPddHSYSTIME,KcPddHNO FROM "
    "KcPddHREC,HWCKREC WHERE HWCKNO=KcPddH_HWCKNO";

constexpr const char* SelectLines =
    "SELECT KcPdd_HwBmCode=HwBmCode,KcPdd_HWBMNO,KcPddQTY1,KCPDDQTY2,KcPddPRICE,KcPddAMT1,KCPDDAMT2,"
    "KCPDD_HWPDRCMC=HWPDRCMC,KCPDD_HWPDRCNO,KcPddBZ,KcPddSYSDAT,KcPddSYSTIME,KcPddNO FROM KcPddREC,HWBMREC,"
    "HWPDRCREC WHERE KcPdd_KCPDDHNO=%1 AND HWBMNO=KcPdd_HWBMNO AND HWPDRCNO=KCPDD_HWPDRCNO";

} // namespace

KcPddh& KcPdd::KcPddh() const
{
    return static_cast<tamvo::KcPddh&>(Header());
}

void KcPdd::SetKcPddh(tamvo::KcPddh& header)
{
    SetHeader(header);
}

void KcPdd::SetKcPdd_HwBmCode(const QString& code)
{
    auto keepOldGoods = qScopeGuard(Remember(mGoods));
    if (ChooseGoods(code)) {
        for (const auto& other : KcPddh().KcPdds()) {
            if (other.get() != this && static_cast<const KcPdd&>(*other).KcPdd_HwBmno() == mGoods.No())
                throw AppError(SecondCount);
        }
        const Rows stock = JxcDb::gConn->Execute("SELECT HWKCQTY FROM HWKCREC WHERE HWKC_HWCKNO=? AND HWKC_HWBMNO=?",
                                                 {IdentityValue(KcPddh().KcPddh_HwCkno()), IdentityValue(mGoods.No())});
        const double balance = stock.Eof() ? 0 : stock.Field(0).Number();
        mBookAmt = RoundToSixDecimals(Finite(balance * mPrice));
        mBookQty = balance;
    }
    keepOldGoods.dismiss();
}

void KcPdd::SetBooked(double qty, double amount)
{
    mBookQty = qty;
    mBookAmt = amount;
    mBookedGoods = mGoods.No();
}

void KcPdd::SetKcPdd_HwPdrcMc(const QString& name)
{
    mReason.Choose(name, "盘点差异原因不能为空！", "录入的盘点差异原因不存在！");
}

Calls KcPdd::CallTexts() const
{
    return {"{CALL KcPddREC_INSERT(?,?,?,?,?,?,?,?,?,?,?,?,?)}", "{CALL KcPddREC_UPDATE(?,?,?,?,?,?,?,?,?,?)}",
            "{CALL KcPddREC_DELETE(?)}"};
}

void KcPdd::Read(FieldReader& row)
{
    row >> mGoods >> mBookQty >> mQty >> mPrice >> mBookAmt >> mAmt >> mReason >> mBz >> mStamp;
    mBookedGoods = mGoods.No();
}

Values KcPdd::Inputs() const
{
    return {KcPddh().KcPddh_HwCkno(), mGoods.No(), mBookQty, mQty, mPrice, mBookAmt, mAmt, mReason.No(), mBz};
}

QString KcPdds::Query(const QString& headerNo) const
{
    return QString(SelectLines).arg(headerNo);
}

void KcPddh::SetKcPddhDocno(const QString& docno)
{
    SetUnique(mDocno, docno,
              {"SELECT KCPDDHNO FROM KCPDDHREC WHERE KCPDDHDOCNO=?", "盘点单号不能为空！", "盘点单号已经存在！"});
}

void KcPddh::SetKcPddhDat(const QString& date)
{
    mDat = Required(date, "盘点日期不能为空！");
}

void KcPddh::Save()
{
    // The database refuses a second line of the same goods at once, also for a moment in the middle of the save:
    // lines that exchange their goods would each meet the other's stored goods.
    std::map<double, int> goods;
    for (const auto& each : KcPdds()) {
        if (++goods[static_cast<const KcPdd&>(*each).KcPdd_HwBmno()] > 1)
            throw AppError(SecondCount);
    }
    std::map<double, int> stored;
    for (const auto& each : KcPdds())
        ++stored[static_cast<const KcPdd&>(*each).BookedGoods()];
    for (const auto& each : KcPdds()) {
        const auto& line = static_cast<const KcPdd&>(*each);
        const double now = line.KcPdd_HwBmno();
        if (now == line.BookedGoods())
            continue;
        if (stored[now] > 0)
            throw AppError("该货物已在本单另一行存盘，请先删除那一行再改！");
        --stored[line.BookedGoods()];
        ++stored[now];
    }

    WarehouseHeader::Save();

    std::map<double, std::pair<double, double>> booked;
    for (Rows rows = JxcDb::gConn->Execute("SELECT KCPDDNO,KCPDDQTY1,KCPDDAMT1 FROM KCPDDREC WHERE KCPDD_KCPDDHNO=?",
                                           {IdentityValue(No())});
         !rows.Eof(); rows.MoveNext())
        booked[rows.Field(0).Number()] = {rows.Field(1).Number(), rows.Field(2).Number()};
    for (const auto& each : KcPdds()) {
        auto& line = static_cast<KcPdd&>(*each);
        if (const auto found = booked.find(line.No()); found != booked.end())
            line.SetBooked(found->second.first, found->second.second);
    }
}

Calls KcPddh::CallTexts() const
{
    return {"{CALL KcPddHREC_INSERT(?,?,?,?,?,?)}", "{CALL KcPddhREC_UPDATE(?,?,?,?)}", "{CALL KcPddHREC_DELETE(?)}"};
}

void KcPddhs::Fillbydb(const QString& vWhereStr)
{
    Load(SelectHeaders + Clause(" AND ", vWhereStr) + "  ORDER BY KcPddHDOCNO");
}

} // namespace tamvo
