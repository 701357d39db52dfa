#include "records/record.h"

#include "db/transaction.h"
#include "session/session.h"

namespace tamvo {

using JxcDb::gCmd;
using JxcDb::gConn;

void Record::BatchLet(const Values& Properties)
{
    FieldReader row(Properties);
    Read(row);
    row >> mNo;
    mId = Stored;
    TakeAsLoaded();
}

void Record::Save()
{
    auto forgetIdentity = qScopeGuard(Remember(mNo));
    Transaction transaction(*gConn);
    Write();
    transaction.Commit();
    forgetIdentity.dismiss();
    mId = Stored;
}

void Record::Del()
{
    Transaction transaction(*gConn);
    Erase();
    transaction.Commit();
}

void Record::Write()
{
    Values inputs = IsNew() ? FixedInputs() : Values{mNo};
    std::ranges::move(Inputs(), std::back_inserter(inputs));
    gCmd->Prepare(IsNew() ? CallTexts().insert : CallTexts().update, inputs);
    gCmd->Execute();
    if (IsNew()) {
        FieldReader outputs(gCmd->Outputs());
        ReadOutputs(outputs);
        outputs >> mNo;
    }
}

void Record::Erase()
{
    gCmd->Prepare(CallTexts().del, {mNo});
    gCmd->Execute();
}

int Record::LoadFirst(const QString& query, const Values& parameters)
{
    const Rows rows = gConn->Execute(query, parameters);
    if (rows.Eof())
        return NotFound;
    BatchLet(rows.Fields());
    return Found;
}

} // namespace tamvo
