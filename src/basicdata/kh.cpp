/*
 * Checks a partner's kind, code and name and supplies the SQL for looking up, listing and saving
 * partners.
 */
#include "basicdata/kh.h"

#include "records/validation.h"

namespace tamvo {
namespace {

// Shared by the lookup and the list, so that a single column order has to agree with `Kh::Read`,
// which takes the first eleven and leaves the number.
constexpr const char* SelectPartners =
    "SELECT KHTYPE,KhCODE,KhMC,KhTel,KHFAX,KHEMAIL,KHWWW,KHADD,KHPCODE,KHLINKMAN,KhISSTOP,KhNO FROM KHREC";

} // namespace

void Kh::SetKhType(int kind)
{
    mType = OneOf(kind, 1, 2, "单位类型只能为1-客户，2-供应商！");
}

void Kh::SetKhCode(const QString& code)
{
    SetUnique(mLabel, code,
              {"SELECT KHNO FROM KHREC WHERE KHCODE=?", "客户或供应商编码不能为空！", "客户或供应商编码已经存在！"});
}

void Kh::SetKhMc(const QString& name)
{
    SetUnique(mMc, name,
              {"SELECT KHNO FROM KHREC WHERE KHMC=?", "客户或供应商名称不能为空！", "客户或供应商名称已经存在！"});
}

// Insert has twelve marks, one more than the eleven values of `FixedInputs` and `Inputs` together;
// update has eleven, one more than `Inputs` alone, so it has no place for the kind.
Calls Kh::CallTexts() const
{
    return {"{CALL KhREC_INSERT(?,?,?,?,?,?,?,?,?,?,?,?)}", "{CALL KhREC_UPDATE(?,?,?,?,?,?,?,?,?,?,?)}",
            "{CALL KhREC_DELETE(?)}"};
}

QString Kh::LookupQuery() const
{
    return QString(SelectPartners) + " WHERE KHCODE=? OR KHNO=?";
}

void Kh::Read(FieldReader& row)
{
    row >> mType >> mLabel >> mMc >> mTel >> mFax >> mEmail >> mWww >> mAdd >> mPCode >> mLinkMan >> mIsStop;
}

void Khs::Fillbydb(const QString& mWhereStr)
{
    Load(SelectPartners + Clause(" WHERE ", mWhereStr) + " ORDER BY KhCODE");
}

} // namespace tamvo
