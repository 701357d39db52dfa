/*
 * Reads, checks and writes purchase orders. `Fillbydb` loads the headers, and `CgPods::Query`
 * gives the query for one header's lines; the header's setters come with the messages for refused
 * input, and `CallTexts` names the procedures that write. `SelectHeaders` and `SelectLines` serve
 * both the loading and the `Requery` methods, so a changed column reaches both.
 */
#include "purchasing/cg_pod.h"

#include "base/number_text.h"
#include "records/validation.h"

namespace tamvo {
namespace {

constexpr const char* SelectHeaders =
    "SELECT CgPodHDOCNO,CgPodHDAT,CgPodH_KHCODE=KHCODE,CgPodH_KHNO,CgPodHSYSDAT,CgPodHSYSTIME,CgPodHNO FROM "
    "CgPodHREC,KHREC WHERE KHNO=CgPodH_KHNO";

// `%1` and `%2` are a column and its value: `CgPod_CgPodHNO` picks an order's lines, `CgPodNO` a
// single line. The value stands in the text unquoted, so it has to be a number.
constexpr const char* SelectLines =
    "SELECT CgPod_CgPodHNO,CgPod_HWBMCODE=HWBMCODE,CgPod_HWBMNO,CgPodQTY,CgPodPRICE,CgPodAMT,CgPodIQty,"
    "CgPodDDAT,CgPodBZ,CgPodSYSDAT,CgPodSYSTIME,CgPodNO FROM CgPodREC,HWBMREC WHERE %1=%2 AND "
    "HWBMNO=CgPod_HWBMNO";

} // namespace

CgPodh& CgPod::CgPodh() const
{
    return static_cast<tamvo::CgPodh&>(Header());
}

void CgPod::SetCgPodh(tamvo::CgPodh& header)
{
    SetHeader(header);
}

int CgPod::Requery(double no)
{
    return RequeryBy(QString(SelectLines).arg("CgPodNO", NumberToText(no)));
}

Calls CgPod::CallTexts() const
{
    return {"{CALL CgPodREC_INSERT(?,?,?,?,?,?,?,?,?,?)}", "{CALL CgPodREC_UPDATE(?,?,?,?,?,?,?)}",
            "{CALL CgPodREC_DELETE(?)}"};
}

std::shared_ptr<DocumentHeader> CgPod::LoadHeader() const
{
    return HeaderAsLoaded<tamvo::CgPodh>();
}

QString CgPods::Query(const QString& headerNo) const
{
    return QString(SelectLines).arg("CgPod_CgPodHNO", headerNo);
}

void CgPodh::SetCgPodhDocno(const QString& docno)
{
    SetUnique(mDocno, docno,
              {"SELECT CGPODHNO FROM CGPODHREC WHERE CGPODHDOCNO=?", "订单编号不能为空！", "订单编号已经存在！"});
}

void CgPodh::SetCgPodhDat(const QString& date)
{
    mDat = Required(date, "订单日期不能为空！");
}

void CgPodh::SetCgPodh_KhCode(const QString& code)
{
    mPartner.Choose(code, "供应商编码不能为空！", "录入的供应商编码不存在！");
}

int CgPodh::Requery(const QString& docno, double no)
{
    // The parentheses are needed: `AND` binds tighter than `OR`, so without them a match on
    // `CGPODHNO` would escape the join and come back once for each row of `KHREC`.
    return RequeryBy(QString(SelectHeaders) + " AND (CGPODHDOCNO=? OR CGPODHNO=?)", docno, no);
}

Calls CgPodh::CallTexts() const
{
    return {"{CALL CgPodHREC_INSERT(?,?,?,?,?,?)}", "{CALL CgPodhREC_UPDATE(?,?,?,?)}", "{CALL CgPodHREC_DELETE(?)}"};
}

void CgPodhs::Fillbydb()
{
    Load(QString(SelectHeaders) + " ORDER BY CgPodHDOCNO");
}

} // namespace tamvo
