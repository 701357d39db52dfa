/*
 * Supplies the name check and the SQL texts with which the shared record and collection code looks
 * up, lists and saves the reasons for scrapping goods.
 */
#include "basicdata/hw_bfrc.h"

#include "records/validation.h"

namespace tamvo {

void HwBfrc::SetHwBfRcMc(const QString& name)
{
    SetUnique(mLabel, name,
              {"SELECT HwBfRcNO FROM HwBfRcREC WHERE HwBfRcMC=?", "报废原因名称不能为空！", "报废原因名称已经存在！"});
}

Calls HwBfrc::CallTexts() const
{
    return {"{CALL HwBfRcREC_INSERT(?,?,?)}", "{CALL HwBfRcREC_UPDATE(?,?,?)}", "{CALL HwBfRcREC_DELETE(?)}"};
}

// The column order has to match `NamedRecord::Read`, name then flag, with the number after them.
QString HwBfrc::LookupQuery() const
{
    return "SELECT HwBfRcMC,HwBfRcISSTOP,HwBfRcNO FROM HwBfRcREC WHERE HwBfRcMC=? OR HwBfRcNO=?";
}

void HwBfRcs::Fillbydb()
{
    Load("SELECT HwBfRcMC,HwBfRcISSTOP,HwBfRcNO FROM HwBfRcREC ORDER BY HwBfRcMc");
}

} // namespace tamvo
