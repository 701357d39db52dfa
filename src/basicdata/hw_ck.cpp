/*
 * Gives warehouses their name check and the SQL texts that the shared record and collection code
 * needs.
 */
#include "basicdata/hw_ck.h"

#include "records/validation.h"

namespace tamvo {

void HwCk::SetHwCkMc(const QString& name)
{
    SetUnique(mLabel, name, {"SELECT HwCkNO FROM HwCkREC WHERE HwCkMC=?", "仓库名称不能为空！", "仓库名称已经存在！"});
}

Calls HwCk::CallTexts() const
{
    return {"{CALL HwCkREC_INSERT(?,?,?)}", "{CALL HwCkREC_UPDATE(?,?,?)}", "{CALL HwCkREC_DELETE(?)}"};
}

QString HwCk::LookupQuery() const
{
    return "SELECT HwCkMC,HwCkISSTOP,HwCkNO FROM HwCkREC WHERE HwCkMC=? OR HwCkNO=?";
}

// Selects the columns of `LookupQuery` in the same order, so that `NamedRecord::Read` fits both.
void HwCks::Fillbydb()
{
    Load("SELECT HwCkMC,HwCkISSTOP,HwCkNO FROM HwCkREC ORDER BY HwCkMc");
}

} // namespace tamvo
