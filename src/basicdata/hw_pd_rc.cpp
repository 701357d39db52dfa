/*
 * Supplies the name check and SQL texts for the reasons that explain stock count differences.
 */
#include "basicdata/hw_pd_rc.h"

#include "records/validation.h"

namespace tamvo {

void HwPdRc::SetHwPdRcMc(const QString& name)
{
    SetUnique(mLabel, name,
              {"SELECT HwPdRcNO FROM HwPdRcREC WHERE HwPdRcMC=?", "盘点原因名称不能为空！", "盘点原因名称已经存在！"});
}

// Insert and update have three marks, one more than the two values of `NamedRecord::Inputs`; a
// count that differs from the procedure's makes `CalledProcedure` return null.
Calls HwPdRc::CallTexts() const
{
    return {"{CALL HwPdRcREC_INSERT(?,?,?)}", "{CALL HwPdRcREC_UPDATE(?,?,?)}", "{CALL HwPdRcREC_DELETE(?)}"};
}

QString HwPdRc::LookupQuery() const
{
    return "SELECT HwPdRcMC,HwPdRcISSTOP,HwPdRcNO FROM HwPdRcREC WHERE HwPdRcMC=? OR HwPdRcNO=?";
}

void HwPdRcs::Fillbydb()
{
    Load("SELECT HwPdRcMC,HwPdRcISSTOP,HwPdRcNO FROM HwPdRcREC ORDER BY HwPdRcMc");
}

} // namespace tamvo
