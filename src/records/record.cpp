#include "records/record.h"

#include "base/app_error.h"
#include "db/transaction.h"
#include "records/stored_rows.h"
#include "schema/procedures.h"
#include "session/session.h"

#include <stdexcept>

namespace tamvo {

using JxcDb::gCmd;
using JxcDb::gConn;

void Record::BatchLet(const Values& Properties)
{
    Take(Properties);
    TakeAsLoaded();
}

void Record::BatchLetListed(const Values& Properties)
{
    Take(Properties);
    TakeAsListed();
}

void Record::Take(const Values& Properties)
{
    FieldReader row(Properties);
    Read(row);
    row >> mNo;
    mId = Stored;
    mStale = false;
    mStoredInFields = false;
}

void Record::Save()
{
    auto forgetIdentity = qScopeGuard(Remember(mNo));
    Transaction transaction(*gConn);
    if (!IsNew())
        RefuseChangesElsewhere();
    Write();
    transaction.Commit();
    forgetIdentity.dismiss();
    mId = Stored;
    TakeStoredInputs(Inputs());
}

void Record::Del()
{
    Transaction transaction(*gConn);
    RefuseChangesElsewhere();
    Erase();
    transaction.Commit();
}

bool Record::Refresh()
{
    if (IsNew())
        return false;
    if (!mStale) {
        const std::optional<bool> same = IsAsStored();
        if (!same || *same)
            return false;
    }
    ReadAgain();
    return true;
}

void Record::ReadAgain()
{
    throw std::logic_error("a record that is read only with its document was asked to read itself again");
}

void Record::RefuseChangesElsewhere()
{
    LockStored(CallTexts().update, schema::Role::Identity, mNo);
    const std::optional<bool> same = IsAsStored();
    if (!same)
        throw AppError(schema::DeletedRefusal);
    if (!*same) {
        mStale = true;
        throw AppError(ChangedElsewhere());
    }
}

std::optional<bool> Record::IsAsStored()
{
    // A window shows a record before anything changes it, and showing it compares it first.
    if (mStoredInFields)
        TakeStoredInputs(Inputs());
    const QString update = CallTexts().update;
    const std::vector<StoredRow> stored = StoredRows(update, schema::Role::Identity, mNo);
    if (stored.empty())
        return std::nullopt;
    return stored.front().values == AsStored(update, mStored);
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
