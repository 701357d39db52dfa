/*
 * Supplies the SQL behind sales orders: the queries that read headers and lines, and the calls
 * that insert, update and delete them. The shared base classes run these texts; the methods here
 * only choose a condition and complete the query. One select list serves both a single requery and
 * the loading of a whole collection, so both read the same columns.
 */
#include "sales/xs_sod.h"

#include "base/number_text.h"
#include "records/validation.h"

namespace tamvo {
namespace {

// The WHERE is left open at its end, so that callers can append a further AND or an ORDER BY. The
// join drops an order whose customer number matches no row of KHREC.
constexpr const char* SelectHeaders =
    "SELECT XSSODHDOCNO,XSSODHDAT,XSSODH_KHCODE=KHCODE,XSSODH_KHNO,XSSODHSYSDAT,XSSODHSYSTIME,XSSODHNO FROM "
    "XSSODHREC,KHREC WHERE KHNO=XSSODH_KHNO";

// The two marks take a column and a value: XSSODNO to read one line again, XSSOD_XSSODHNO to read
// the lines of a header.
constexpr const char* SelectLines =
    "SELECT XSSOD_XSSODHNO,XSSOD_HWBMCODE=HWBMCODE,XSSOD_HWBMNO,XSSODQTY,XSSODPRICE,XSSODAMT,XSSODOQTY,"
    "XSSODDDAT,XSSODBZ,XSSODSYSDAT,XSSODSYSTIME,XSSODNO FROM XSSODREC,HWBMREC WHERE %1=%2 AND "
    "HWBMNO=XSSOD_HWBMNO";

} // namespace

XsSodh& XsSod::XsSodh() const
{
    // SetXsSodh and LoadHeader deal only in XsSodh, which is what this unchecked cast relies on.
    return static_cast<tamvo::XsSodh&>(Header());
}

void XsSod::SetXsSodh(tamvo::XsSodh& header)
{
    SetHeader(header);
}

int XsSod::Requery(double no)
{
    return RequeryBy(QString(SelectLines).arg("XSSODNO", NumberToText(no)));
}

Calls XsSod::CallTexts() const
{
    // Each mark stands for one procedure parameter, inputs before outputs, so a column that
    // becomes an input or an output needs its mark here too.
    return {"{CALL XSSODREC_INSERT(?,?,?,?,?,?,?,?,?,?)}", "{CALL XSSODREC_UPDATE(?,?,?,?,?,?,?)}",
            "{CALL XSSODREC_DELETE(?)}"};
}

std::shared_ptr<DocumentHeader> XsSod::LoadHeader() const
{
    return HeaderAsLoaded<tamvo::XsSodh>();
}

QString XsSods::Query(const QString& headerNo) const
{
    return QString(SelectLines).arg("XSSOD_XSSODHNO", headerNo);
}

void XsSodh::SetXsSodhDocno(const QString& docno)
{
    SetUnique(mDocno, docno,
              {"SELECT XSSODHNO FROM XSSODHREC WHERE XSSODHDOCNO=?", "订单编号不能为空！", "订单编号已经存在！"});
}

void XsSodh::SetXsSodhDat(const QString& date)
{
    mDat = Required(date, "订单日期不能为空！");
}

void XsSodh::SetXsSodh_KhCode(const QString& code)
{
    mPartner.Choose(code, "客户编码不能为空！", "录入的客户编码不存在！");
}

int XsSodh::Requery(const QString& docno, double no)
{
    // The brackets are needed because AND binds tighter than OR: without them a match on the
    // number alone would escape the join and return a row for each customer.
    return RequeryBy(QString(SelectHeaders) + " AND (XSSODHDOCNO=? OR XSSODHNO=?)", docno, no);
}

Calls XsSodh::CallTexts() const
{
    return {"{CALL XSSODHREC_INSERT(?,?,?,?,?,?)}", "{CALL XsSodhREC_UPDATE(?,?,?,?)}", "{CALL XSSODHREC_DELETE(?)}"};
}

void XsSodhs::Fillbydb()
{
    Load(QString(SelectHeaders) + " ORDER BY XSSODHDOCNO");
}

} // namespace tamvo
