/*
 * Gives the stock scrap note its SQL and the order of its values, for headers and lines. Fillbydb
 * loads headers, Query builds the statement for one header's lines, and the base classes call
 * Read, Inputs and CallTexts. The order of columns and parameters in the texts has to agree with
 * the order in Read and Inputs.
 */
#include "inventory/kc_bfd.h"

#include "records/validation.h"

namespace tamvo {
namespace {

// The join leaves out a header whose warehouse number has no row in HWCKREC. The text ends inside
// a WHERE clause, so further conditions are added with AND.
constexpr const char* SelectHeaders =
    "SELECT KcBfdHDOCNO,KcBfdHDAT,KcBfdH_HwCkMc=HwCkMc,KcBfdH_HwCkno,KcBfdHSYSDAT,KcBfdHSYSTIME,KcBfdHNO FROM "
    "KcBfdHREC,HWCKREC WHERE HWCKNO=KcBfdH_HWCKNO";

constexpr const char* SelectLines =
    "SELECT KCBFD_HWCKNO,KcBfd_HwBmCode=HwBmCode,KcBfd_HWBMNO,KcBfdQTY,KcBfdPRICE,KcBfdAMT,KCBFD_HWBFRCMC=HWBFRCMC,"
    "KCBFD_HWBFRCNO,KcBfdBZ,KcBfdSYSDAT,KcBfdSYSTIME,KcBfdNO FROM KcBfdREC,HWBMREC,HWBFRCREC WHERE "
    "KcBfd_KcBfdHNO=%1 AND HWBMNO=KcBfd_HWBMNO AND HWBFRCNO=KCBFD_HWBFRCNO";

} // namespace

KcBfdh& KcBfd::KcBfdh() const
{
    return static_cast<tamvo::KcBfdh&>(Header());
}

void KcBfd::SetKcBfdh(tamvo::KcBfdh& header)
{
    SetHeader(header);
}

void KcBfd::SetKcBfd_HwBfrcMc(const QString& name)
{
    mReason.Choose(name, "报废原因不能为空！", "录入的报废原因不存在！");
}

Calls KcBfd::CallTexts() const
{
    return {"{CALL KcBfdREC_INSERT(?,?,?,?,?,?,?,?,?,?,?)}", "{CALL KcBfdREC_UPDATE(?,?,?,?,?,?,?,?)}",
            "{CALL KcBfdREC_DELETE(?)}"};
}

void KcBfd::Read(FieldReader& row)
{
    // The warehouse number is the first column of SelectLines, so it has to be read before the
    // rest.
    ReadWarehouse(row);
    row >> mGoods >> mQty >> mPrice >> mAmt >> mReason >> mBz >> mStamp;
}

Values KcBfd::Inputs() const
{
    // The warehouse comes from the header, so a line is saved with the one the header holds at
    // that moment.
    return {KcBfdh().KcBfdh_HwCkno(), mGoods.No(), mQty, mPrice, mAmt, mReason.No(), mBz};
}

QString KcBfds::Query(const QString& headerNo) const
{
    // Header number 12 turns the condition into KcBfd_KcBfdHNO=12.
    return QString(SelectLines).arg(headerNo);
}

void KcBfdh::SetKcBfdhDocno(const QString& docno)
{
    SetUnique(mDocno, docno,
              {"SELECT KCBFDHNO FROM KCBFDHREC WHERE KCBFDHDOCNO=?", "报废单号不能为空！", "报废单号已经存在！"});
}

void KcBfdh::SetKcBfdhDat(const QString& date)
{
    mDat = Required(date, "报废日期不能为空！");
}

int KcBfdh::Requery(const QString& docno, double no)
{
    // The parentheses keep the OR within the join. AND binds tighter, so without them a header
    // matching by KCBFDHNO would be paired with every warehouse row.
    return RequeryBy(QString(SelectHeaders) + " AND (KCBFDHDOCNO=? OR KCBFDHNO=?)", docno, no);
}

Calls KcBfdh::CallTexts() const
{
    return {"{CALL KcBfdHREC_INSERT(?,?,?,?,?,?)}", "{CALL KcBfdhREC_UPDATE(?,?,?,?)}", "{CALL KcBfdHREC_DELETE(?)}"};
}

void KcBfdhs::Fillbydb(const QString& vWhereStr)
{
    Load(SelectHeaders + Clause(" AND ", vWhereStr) + "  ORDER BY KcBfdHDOCNO");
}

} // namespace tamvo
