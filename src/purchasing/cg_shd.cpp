/*
 * Reads, checks and writes purchase receipts and returns, which share their tables, queries and
 * procedures; `CgShdHTYPE` tells them apart. A list gets its kind from the condition passed to
 * `Fillbydb`. `Requery` and the check for a taken number look at both kinds, so a receipt cannot
 * take a return's number.
 */
#include "purchasing/cg_shd.h"

#include "records/validation.h"

namespace tamvo {
namespace {

constexpr const char* SelectHeaders =
    "SELECT CgShdHTYPE,CgShdHDOCNO,CgShdHDAT,CgShdH_KHCODE=KHCODE,CgShdH_KHNO,CgShdHSYSDAT,CgShdHSYSTIME,"
    "CgShdHNO FROM CgShdHREC,KHREC WHERE KHNO=CgShdH_KHNO";

// A line without a matching order line still has to load: the subquery then gives NULL and
// `COALESCE` an empty order number. Goods and warehouse are plain joins, so a line whose goods or
// warehouse has no row is left out.
constexpr const char* SelectLines =
    "SELECT CgShd_CgShdHNO,CgShd_CGPODDOCNO=COALESCE((SELECT CgPodHDOCNO FROM CgPodHREC,CgPodREC WHERE "
    "CgPodNO=CgShd_CGPODNO AND CgPodHNO=CgPod_CgPodHNO),''),CgShd_CGPODNO,CgShd_HWBMCODE=HWBMCODE,"
    "CgShd_HWBMNO,CgShd_HWCKMC=HwCkMc,CgShd_HWCKNO,CgShdQTY,CgShdPRICE,CgShdAMT,CgShdBZ,CgShdSYSDAT,"
    "CgShdSYSTIME,CgShdNO FROM CgShdREC,HWBMREC,HWCKREC WHERE CgShd_CgShdHNO=%1 AND HWBMNO=CgShd_HWBMNO AND "
    "HWCKNO=CgShd_HWCKNO";

} // namespace

CgShdh& CgShd::CgShdh() const
{
    return static_cast<tamvo::CgShdh&>(Header());
}

void CgShd::SetCgShdh(tamvo::CgShdh& header)
{
    SetHeader(header);
}

Calls CgShd::CallTexts() const
{
    return {"{CALL CgShdREC_INSERT(?,?,?,?,?,?,?,?,?,?,?)}", "{CALL CgShdREC_UPDATE(?,?,?,?,?,?,?)}",
            "{CALL CgShdREC_DELETE(?)}"};
}

std::shared_ptr<DocumentHeader> CgShd::LoadHeader() const
{
    return HeaderAsLoaded<tamvo::CgShdh>();
}

QString CgShds::Query(const QString& headerNo) const
{
    return QString(SelectLines).arg(headerNo);
}

void CgShdh::SetCgShdhType(int kind)
{
    mType = OneOf(kind, 1, 2, "收货单类型只能为1-采购收货单，2-采购退货单！");
}

void CgShdh::SetCgShdhDocno(const QString& docno)
{
    SetUnique(mDocno, docno,
              {"SELECT CGSHDHNO FROM CGSHDHREC WHERE CGSHDHDOCNO=?", "收货单号不能为空！", "收货单号已经存在！"});
}

void CgShdh::SetCgShdhDat(const QString& date)
{
    mDat = Required(date, "收货日期不能为空！");
}

void CgShdh::SetCgShdh_KhCode(const QString& code)
{
    mPartner.Choose(code, "供应商编码不能为空！", "录入的供应商编码不存在！");
}

int CgShdh::Requery(const QString& docno, double no)
{
    return RequeryBy(QString(SelectHeaders) + " AND (CGSHDHDOCNO=? OR CGSHDHNO=?)", docno, no);
}

Calls CgShdh::CallTexts() const
{
    return {"{CALL CgShdHREC_INSERT(?,?,?,?,?,?,?)}", "{CALL CgShdhREC_UPDATE(?,?,?,?)}", "{CALL CgShdHREC_DELETE(?)}"};
}

void CgShdhs::Fillbydb(const QString& vWhereStr)
{
    // The condition goes in as it stands: `CgShdHTYPE=2` becomes ` AND CgShdHTYPE=2`, and an empty
    // one adds nothing. One with an `OR` needs its own parentheses, or it would bypass the join.
    Load(SelectHeaders + Clause(" AND ", vWhereStr) + "  ORDER BY CgShdHDOCNO");
}

} // namespace tamvo
