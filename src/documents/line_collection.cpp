#include "documents/line_collection.h"

#include "base/number_text.h"
#include "documents/document_line.h"

namespace tamvo {

void LineCollection::Fillbydb(DocumentHeader& header)
{
    const auto adopt = qScopeGuard([&] {
        SortByEntry();
        for (const auto& line : *this)
            static_cast<DocumentLine&>(*line).SetHeader(header);
    });
    // After a failed save a new header still holds an identity, which may since have gone to another document.
    if (header.IsNew())
        ClearAll();
    else
        Load(Query(NumberToText(header.No())));
}

void LineCollection::Save(DocumentHeader& header)
{
    auto makeNewAgain = qScopeGuard(header.Lines().RememberNewLines());
    for (const auto& line : header.Lines())
        line->Save();
    makeNewAgain.dismiss();
}

Undo LineCollection::RememberNewLines() const
{
    Records newLines;
    std::ranges::copy_if(*this, std::back_inserter(newLines), &Record::IsNew);
    return [newLines] {
        for (const auto& line : newLines)
            line->SetId(Record::New);
    };
}

/// A stored document goes with its last line, also where that line was never saved.
void LineCollection::Delete(Record& record)
{
    if (record.IsNew() && Count() == 1)
        Collection::Delete(static_cast<DocumentLine&>(record).Header());
    else
        Collection::Delete(record);
}

} // namespace tamvo
