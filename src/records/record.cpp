/*
 * Moves one row between a record's fields and its table, and keeps a copy of what the database was
 * last known to hold. Loading fills the fields first and the copy from them. Saving a stored
 * record, or deleting one, compares that copy with the row inside the transaction before anything
 * is written, and a save takes its new copy only after the commit.
 */
#include "records/record.h"

#include "db/transaction.h"
#include "records/stored_rows.h"
#include "schema/procedures.h"
#include "session/session.h"

namespace tamvo {

using JxcDb::gCmd;
using JxcDb::gConn;

void Record::BatchLet(const Values& Properties)
{
    Take(Properties);
    TakeLoaded();
}

void Record::BatchLetListed(const Values& Properties)
{
    Take(Properties);
    // Has to follow Take, whose TakeStored clears this flag.
    if (ListsWithoutACopy())
        mStoredInFields = true;
    else
        TakeLoaded();
}

void Record::Take(const Values& Properties)
{
    FieldReader row(Properties);
    Read(row);
    // The identity is read last, so Read must consume exactly the columns before it.
    row >> mNo;
    mId = Stored;
    mRefused = false;
    TakeStored(std::nullopt);
}

void Record::TakeLoaded()
{
    TakeStored(AsStored(CallTexts().update, LoadedInputs()));
}

Values Record::InputsAsStored() const
{
    return AsStored(CallTexts().update, Inputs());
}

void Record::Save()
{
    // Write puts the new identity into mNo before the commit. If an insert has set it to 57 and
    // WriteOwned then throws, this guard returns it to 0.
    auto putBack = qScopeGuard([identity = Remember(mNo), owned = RememberOwned()] {
        identity();
        owned();
    });
    Transaction transaction(*gConn);
    if (!IsNew())
        RefuseChangesElsewhere();
    Write();
    WriteOwned();
    transaction.Commit();
    putBack.dismiss();
    mId = Stored;
    TakeStored(InputsAsStored());
}

void Record::Del()
{
    Transaction transaction(*gConn);
    RefuseChangesElsewhere(Writing::Delete);
    Erase();
    transaction.Commit();
}

Record::Standing Record::CompareRow()
{
    if (mStoredInFields)
        TakeLoaded();
    const std::vector<StoredRow> stored = StoredRows(CallTexts().update, schema::Role::Identity, mNo);
    if (stored.empty())
        return Standing::Deleted;
    // An empty mStored equals no list of values, so a record whose copy was dropped compares as
    // Changed even if its row is untouched.
    return mStored == stored.front().values ? Standing::AsStored : Standing::Changed;
}

void Record::RefuseChangesElsewhere(Writing writing)
{
    switch (Compare()) {
    case Standing::AsStored:
        return;
    case Standing::Deleted:
        if (writing == Writing::Delete)
            throw DeletedElsewhereError(DeletedElsewhere());
        throw AppError(schema::DeletedRefusal);
    case Standing::Changed:
        // Makes ListedRecord::Refresh read the record again without comparing first.
        mRefused = true;
        throw AppError(ChangedElsewhere());
    }
}

void Record::Write()
{
    // The inputs as the record takes them as stored. A figure that a writer outside the program stored may lie exactly
    // halfway between two fifteen-digit decimals, where the embedded database's rounding may take the other one.
    Values inputs = IsNew() ? FixedInputs() : Values{mNo};
    std::ranges::move(InputsAsStored(), std::back_inserter(inputs));
    gCmd->Prepare(IsNew() ? CallTexts().insert : CallTexts().update, inputs);
    gCmd->Execute();
    // Still true after an insert, because mId stays New until Save has committed.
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
