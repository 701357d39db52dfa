/*
 * Supplies the queries, procedure calls and checked setters for a delivery or return document and
 * its lines. Both SELECT texts end with the identity, where Record::Take expects it, and a line
 * query serves a single line as well as all lines of one header.
 */
#include "sales/xs_fhd.h"

#include "base/number_text.h"
#include "records/validation.h"

namespace tamvo {
namespace {

constexpr const char* SelectHeaders =
    "SELECT XSFHDHTYPE,XsFhdHDOCNO,XsFhdHDAT,XsFhdH_KHCODE=KHCODE,XsFhdH_KHNO,XsFhdHSYSDAT,XsFhdHSYSTIME,"
    "XsFhdHNO FROM XsFhdHREC,KHREC WHERE KHNO=XsFhdH_KHNO";

// A line without an order still loads, with an empty order number, but one without its HWBMREC or
// HWCKREC row is left out by the join. With 57, Requery filters on XSFHDNO=57 and the list on
// XSFHD_XSFHDHNO=57.
constexpr const char* SelectLines =
    "SELECT XSFHD_XSFHDHNO,XSFHD_XSSODDOCNO=COALESCE((SELECT XSSODHDOCNO FROM XSSODHREC,XSSODREC WHERE "
    "XSSODNO=XSFHD_XSSODNO AND XSSODHNO=XSSOD_XSSODHNO),''),XSFHD_XSSODNO,XsFhd_HWBMCODE=HWBMCODE,"
    "XsFhd_HWBMNO,XSFHD_HWCKMC=HWCKMC,XSFHD_HWCKNO,XsFhdQTY,XsFhdPRICE,XsFhdAMT,XsFhdBZ,XsFhdSYSDAT,"
    "XsFhdSYSTIME,XsFhdNO FROM XsFhdREC,HWBMREC,HWCKREC WHERE %1=%2 AND HWBMNO=XsFhd_HWBMNO AND "
    "HWCKNO=XSFHD_HWCKNO";

} // namespace

XsFhdh& XsFhd::XsFhdh() const
{
    // The cast is unchecked and relies on the header being an XsFhdh. The namespace is spelled out
    // because the method's name hides the class here.
    return static_cast<tamvo::XsFhdh&>(Header());
}

void XsFhd::SetXsFhdh(tamvo::XsFhdh& header)
{
    SetHeader(header);
}

int XsFhd::Requery(double no)
{
    return RequeryBy(QString(SelectLines).arg("XSFHDNO", NumberToText(no)));
}

Calls XsFhd::CallTexts() const
{
    // The update takes the identity and then six inputs. AsStored remembers procedures by the
    // text's address, so these must stay literals.
    return {"{CALL XSFHDREC_INSERT(?,?,?,?,?,?,?,?,?,?,?)}", "{CALL XSFHDREC_UPDATE(?,?,?,?,?,?,?)}",
            "{CALL XSFHDREC_DELETE(?)}"};
}

std::shared_ptr<DocumentHeader> XsFhd::LoadHeader() const
{
    return HeaderAsLoaded<tamvo::XsFhdh>();
}

QString XsFhds::Query(const QString& headerNo) const
{
    return QString(SelectLines).arg("XSFHD_XSFHDHNO", headerNo);
}

void XsFhdh::SetXsFhdhType(int kind)
{
    mType = OneOf(kind, 1, 2, "发货单类型只能为1-销售发货单，2-销售退货单！");
}

void XsFhdh::SetXsFhdhDocno(const QString& docno)
{
    SetUnique(mDocno, docno,
              {"SELECT XSFHDHNO FROM XSFHDHREC WHERE XSFHDHDOCNO=?", "发货单号不能为空！", "发货单号已经存在！"});
}

void XsFhdh::SetXsFhdhDat(const QString& date)
{
    mDat = Required(date, "发货日期不能为空！");
}

void XsFhdh::SetXsFhdh_KhCode(const QString& code)
{
    mPartner.Choose(code, "客户编码不能为空！", "录入的客户编码不存在！");
}

int XsFhdh::Requery(const QString& docno, double no)
{
    // The parentheses keep the customer join in force for both alternatives, as AND binds tighter
    // than OR.
    return RequeryBy(QString(SelectHeaders) + " AND (XSFHDHDOCNO=? OR XSFHDHNO=?)", docno, no);
}

Calls XsFhdh::CallTexts() const
{
    return {"{CALL XsFhdHREC_INSERT(?,?,?,?,?,?,?)}", "{CALL XsFhdhREC_UPDATE(?,?,?,?)}", "{CALL XsFhdHREC_DELETE(?)}"};
}

void XsFhdhs::Fillbydb(const QString& vWhereStr)
{
    Load(SelectHeaders + Clause(" AND ", vWhereStr) + "  ORDER BY XsFhdHDOCNO");
}

} // namespace tamvo
