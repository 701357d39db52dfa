#include "documents/document_header.h"

#include "base/app_error.h"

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
    if (Lines().Count() == 0)
        throw AppError("单据无明细行，不能存盘！");
    Record::Save();
}

/// Lines that are not loaded yet are read as the database holds them.
Record::Standing DocumentHeader::Compare()
{
    const Standing header = CompareRow();
    if (header != Standing::AsStored || !mLines)
        return header;
    return mLines->IsAsStored(*this) ? Standing::AsStored : Standing::Changed;
}

void DocumentHeader::Del(int mMxDel)
{
    if (mMxDel == 0)
        Record::Del();
    else
        Erase();
}

int DocumentHeader::RequeryBy(const QString& query, const QString& docno, double no)
{
    LoadFirst(query, {docno, IdentityValue(no)});
    return -1;
}

} // namespace tamvo
