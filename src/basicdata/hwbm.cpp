/*
 * Checks the code, name and unit of a kind of goods and supplies the SQL texts to look up, list
 * and save it.
 */
#include "basicdata/hwbm.h"

#include "base/text.h"
#include "records/validation.h"

namespace tamvo {

void Hwbm::SetHwBmCode(const QString& code)
{
    SetUnique(mLabel, code,
              {"SELECT HWBMNO FROM HWBMREC WHERE HWBMCODE=?", "货物编码不能为空！", "货物编码已经存在！"});
}

// Checks for emptiness alone, so two codes may carry one name here. `Required` throws before the
// assignment, which keeps the old name.
void Hwbm::SetHwBmMc(const QString& name)
{
    mMc = Required(name, "货物名称不能为空！");
}

void Hwbm::SetHwBmDw(const QString& unit)
{
    mDw = Required(unit, "货物单位不能为空！");
}

Calls Hwbm::CallTexts() const
{
    return {"{CALL HWBMREC_INSERT(?,?,?,?,?)}", "{CALL HWBMREC_UPDATE(?,?,?,?,?)}", "{CALL HWBMREC_DELETE(?)}"};
}

QString Hwbm::LookupQuery() const
{
    return "SELECT HWBMCODE,HWBMMC,HWBMDW,HWBMISSTOP,HWBMNO FROM HWBMREC WHERE HWBMCODE=? OR HWBMNO=?";
}

void Hwbms::Fillbydb()
{
    Load("SELECT HWBMCODE,HWBMMC,HWBMDW,HWBMISSTOP,HWBMNO FROM HWBMREC ORDER BY HWBMCODE");
}

} // namespace tamvo
