#include "documents/line_collection.h"

#include "base/number_text.h"
#include "documents/document_line.h"

namespace tamvo {

void LineCollection::Fillbydb(DocumentHeader& header)
{
    const auto adopt = [&] {
        SortByEntry();
        for (const auto& line : *this)
            static_cast<DocumentLine&>(*line).SetHeader(header);
    };
    auto adoptWhatWasLoaded = qScopeGuard(adopt);
    // After a failed save a new header still holds an identity, which may since have gone to another document.
    if (header.IsNew())
        ClearAll();
    else
        Load(Query(NumberToText(header.No())));
    adoptWhatWasLoaded.dismiss();
    adopt();
    for (const auto& line : *this)
        static_cast<DocumentLine&>(*line).TakeAsStored();
}

void LineCollection::Save(DocumentHeader& header)
{
    auto putBack = qScopeGuard(header.Lines().RememberStored());
    const bool sendAll = header.LinesFollowChange();
    for (const auto& line : header.Lines()) {
        if (sendAll)
            static_cast<DocumentLine&>(*line).ForgetStored();
        line->Save();
    }
    putBack.dismiss();
}

Undo LineCollection::RememberStored() const
{
    std::vector<Undo> lines;
    lines.reserve(Count());
    for (const auto& line : *this)
        lines.push_back(static_cast<DocumentLine&>(*line).RememberStored());
    return [lines = std::move(lines)] {
        for (const Undo& line : lines)
            line();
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
