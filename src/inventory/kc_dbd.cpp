/*
 * Gives the stock transfer note its SQL and the order of its values, for headers and lines. The
 * header has no warehouse; the line carries a source and a target instead. Query and Fillbydb
 * build the statements for loading, and Read and Inputs have to keep to the order of columns and
 * parameters.
 */
#include "inventory/kc_dbd.h"

#include "records/validation.h"

namespace tamvo {
namespace {

// There is no WHERE yet, so the users of this text bring their own. Requery appends its WHERE
// directly and needs the space at the end.
constexpr const char* SelectHeaders =
    "SELECT KCDBDHDOCNO,KCDBDHDAT,KCDBDHSYSDAT,KCDBDHSYSTIME,KCDBDHNO FROM KCDBDHREC ";

// HWCKREC is joined twice, as A for the source and B for the target, so that each gets its own
// name. Where both are the same warehouse, A and B match the same row and the line is still found
// once.
constexpr const char* SelectLines =
    "SELECT KcDbd_KcDbdHNO,KcDbd_HwBmCode=HwBmCode,KcDbd_HWBMNO,KcDbd_FromHwCkMc=A.HWCKMC,KcDbd_FromHwCkNO,"
    "KcDbd_TOHwCkMc=B.HWCKMC,KcDbd_TOHwCkNO,KcDbdQTY,KcDbdPRICE,KcDbdAMT,KcDbdBZ,KcDbdSYSDAT,KcDbdSYSTIME,"
    "KcDbdNO FROM KcDbdREC,HWBMREC,HwCkREC A,HWCKREC B WHERE KcDbd_KcDbdhno=%1 AND HWBMNO=KcDbd_HWBMNO AND "
    "A.HwCkNO=KcDbd_FromHwCkNO AND B.HWCKNO=KCDBD_TOHWCKNO ORDER BY KCDBDNO";

} // namespace

KcDbdh& KcDbd::KcDbdh() const
{
    return static_cast<tamvo::KcDbdh&>(Header());
}

void KcDbd::SetKcDbdh(tamvo::KcDbdh& header)
{
    SetHeader(header);
}

void KcDbd::SetKcDbd_FromHwCkMc(const QString& name)
{
    mFrom.Choose(name, "来源仓库不能为空！", "录入的来源仓库不存在！");
}

void KcDbd::SetKcDbd_ToHwCkMc(const QString& name)
{
    mTo.Choose(name, "目的仓库不能为空！", "录入的目的仓库不存在！");
}

Calls KcDbd::CallTexts() const
{
    return {"{CALL KcDbdREC_INSERT(?,?,?,?,?,?,?,?,?,?,?)}", "{CALL KcDbdREC_UPDATE(?,?,?,?,?,?,?,?)}",
            "{CALL KcDbdREC_DELETE(?)}"};
}

void KcDbd::Read(FieldReader& row)
{
    // Source before target, as in SelectLines. Both are references of one type, so swapping them
    // would compile and silently exchange the warehouses.
    row >> mHeaderNo >> mGoods >> mFrom >> mTo >> mQty >> mPrice >> mAmt >> mBz >> mStamp;
}

Values KcDbd::Inputs() const
{
    // The header's number is read by Read but is not among these values.
    return {mGoods.No(), mFrom.No(), mTo.No(), mQty, mPrice, mAmt, mBz};
}

QString KcDbds::Query(const QString& headerNo) const
{
    return QString(SelectLines).arg(headerNo);
}

void KcDbdh::SetKcDbdhDocno(const QString& docno)
{
    SetUnique(mDocno, docno,
              {"SELECT KCDBDHNO FROM KCDBDHREC WHERE KCDBDHDOCNO=?", "调拨单号不能为空！", "调拨单号已经存在！"});
}

void KcDbdh::SetKcDbdhDat(const QString& date)
{
    mDat = Required(date, "调拨日期不能为空！");
}

int KcDbdh::Requery(const QString& docno, double no)
{
    // Needs no parentheses around the OR, since there is no join condition beside it.
    return RequeryBy(QString(SelectHeaders) + "WHERE KCDBDHDOCNO=? OR KCDBDHNO=?", docno, no);
}

Calls KcDbdh::CallTexts() const
{
    return {"{CALL KCDBDHREC_INSERT(?,?,?,?,?)}", "{CALL KcDbdhREC_UPDATE(?,?,?)}", "{CALL KcDbdHREC_DELETE(?)}"};
}

void KcDbdhs::Fillbydb(const QString& vWhereStr)
{
    Load(SelectHeaders + Clause(" WHERE ", vWhereStr) + "  ORDER BY KcDbdHDOCNO");
}

} // namespace tamvo
