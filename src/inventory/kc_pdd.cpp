#include "inventory/kc_pdd.h"

#include "base/number_text.h"
#include "records/validation.h"
#include "session/session.h"

namespace tamvo {
namespace {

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
        const Rows stock = JxcDb::gConn->Execute("SELECT HWKCQTY FROM HWKCREC WHERE HWKC_HWCKNO=? AND HWKC_HWBMNO=?",
                                                 {IdentityValue(KcPddh().KcPddh_HwCkno()), IdentityValue(mGoods.No())});
        const double balance = stock.Eof() ? 0 : stock.Field(0).Number();
        mBookAmt = Finite(balance * mPrice);
        mBookQty = balance;
    }
    keepOldGoods.dismiss();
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

Calls KcPddh::CallTexts() const
{
    return {"{CALL KcPddHREC_INSERT(?,?,?,?,?,?)}", "{CALL KcPddhREC_UPDATE(?,?,?,?)}", "{CALL KcPddHREC_DELETE(?)}"};
}

void KcPddhs::Fillbydb(const QString& vWhereStr)
{
    Load(SelectHeaders + Clause(" AND ", vWhereStr) + "  ORDER BY KcPddHDOCNO");
}

} // namespace tamvo
