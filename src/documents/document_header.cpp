#include "documents/document_header.h"

#include "base/app_error.h"
#include "db/transaction.h"
#include "records/stored_rows.h"
#include "schema/procedures.h"
#include "session/session.h"

namespace tamvo {

LineCollection& DocumentHeader::Lines()
{
    // The lines are held only once all are loaded: deleting the last of a partial list would delete the document.
    if (!mLines) {
        auto lines = CreateLines();
        lines->Fillbydb(*this);
        mLines = std::move(lines);
    }
    return *mLines;
}

LineCollection& DocumentHeader::ReloadLines()
{
    mLines.reset();
    return Lines();
}

void DocumentHeader::Save()
{
    LineCollection& lines = Lines();
    if (lines.Count() == 0)
        throw AppError("单据无明细行，不能存盘！");

    auto putBack = qScopeGuard(lines.RememberStored());
    Transaction transaction(*JxcDb::gConn);
    if (!IsNew())
        RefuseChangesElsewhere();
    Write();
    lines.Save(*this);
    transaction.Commit();
    putBack.dismiss();
    SetId(Stored);
    mStored = Inputs();
}

bool DocumentHeader::Refresh()
{
    if (IsNew())
        return false;
    if (!mStale) {
        const std::optional<bool> same = IsAsStored();
        if (!same || *same)
            return false;
    }
    Requery({}, No());
    return true;
}

std::optional<bool> DocumentHeader::IsAsStored() const
{
    const QString update = CallTexts().update;
    const std::vector<StoredRow> stored = StoredRows(update, schema::Role::Identity, No());
    if (stored.empty())
        return std::nullopt;
    return stored.front().values == AsStored(update, mStored);
}

/// The transaction holds the writers' turn, so what it reads stays so until it ends.
void DocumentHeader::RefuseChangesElsewhere()
{
    const std::optional<bool> same = IsAsStored();
    if (!same)
        throw AppError(schema::DeletedRefusal);
    if (!*same || !Lines().IsAsStored(*this)) {
        mStale = true;
        throw AppError("该单据已被其他工作站修改，请重新选择该单据，看过之后再改！");
    }
}

void DocumentHeader::Del()
{
    Transaction transaction(*JxcDb::gConn);
    RefuseChangesElsewhere();
    Erase();
    transaction.Commit();
}

void DocumentHeader::Del(int mMxDel)
{
    if (mMxDel == 0)
        DocumentHeader::Del();
    else
        Erase();
}

int DocumentHeader::RequeryBy(const QString& query, const QString& docno, double no)
{
    LoadFirst(query, {docno, IdentityValue(no)});
    return -1;
}

} // namespace tamvo
