#include "documents/line_collection.h"

#include "base/number_text.h"
#include "documents/document_line.h"
#include "records/stored_rows.h"

#include <algorithm>

namespace tamvo {
namespace {

DocumentLine& LineOf(const std::shared_ptr<Record>& record)
{
    return static_cast<DocumentLine&>(*record);
}

} // namespace

void LineCollection::Fillbydb(DocumentHeader& header)
{
    const auto adopt = [&] {
        SortByEntry();
        for (const auto& line : *this)
            LineOf(line).SetHeader(header);
    };
    auto adoptWhatWasLoaded = qScopeGuard(adopt);
    mVersions.clear();
    // A new header has no lines in the database.
    if (header.IsNew()) {
        ClearAll();
    } else {
        // Read first: a save by another workstation after it makes the versions differ from the database's.
        TakeVersions(header);
        Load(Query(NumberToText(header.No())));
    }
    adoptWhatWasLoaded.dismiss();
    adopt();
    // What the rows held comes from the same read as what the window shows, so that no save in between can slip past.
    for (const auto& line : *this)
        line->TakeLoaded();
}

void LineCollection::Add(std::shared_ptr<DocumentLine> line)
{
    Append(std::move(line));
}

void LineCollection::Save(DocumentHeader& header)
{
    Send();
    TakeVersions(header);
    // Each line that was sent holds what it sent, but the database works out some inputs itself, such as a count line's
    // book figures, which only a read tells.
    if (DatabaseWorksOutInputs(UpdateCall()))
        ReadStored(header);
}

void LineCollection::Send()
{
    for (const auto& line : *this)
        SendLine(LineOf(line));
}

void LineCollection::SendLine(DocumentLine& line)
{
    line.Send();
}

void LineCollection::ReenterLine(DocumentLine& line)
{
    line.Reenter();
}

void LineCollection::TakeVersions(const DocumentHeader& header)
{
    mVersions = RowVersions(UpdateCall(), schema::Role::Header, header.No());
}

bool LineCollection::IsAsStored(const DocumentHeader& header) const
{
    const QString update = UpdateCall();
    const QString versions = RowVersions(update, schema::Role::Header, header.No());
    if (!versions.isEmpty() || !mVersions.isEmpty())
        return versions == mVersions;
    const std::vector<StoredRow> rows = StoredRows(update, schema::Role::Header, header.No());
    std::vector<const DocumentLine*> stored;
    for (const auto& line : *this) {
        if (!line->IsNew())
            stored.push_back(&LineOf(line));
    }
    std::ranges::sort(stored, {}, &DocumentLine::No);
    return std::ranges::equal(rows, stored, [](const StoredRow& row, const DocumentLine* line) {
        return row.no == line->No() && line->StoredValues() == row.values;
    });
}

void LineCollection::ReadStored(const DocumentHeader& header)
{
    std::vector<StoredRow> rows = StoredRows(UpdateCall(), schema::Role::Header, header.No());
    for (const auto& line : *this) {
        const auto row = std::ranges::lower_bound(rows, line->No(), {}, &StoredRow::no);
        const bool found = row != rows.end() && row->no == line->No();
        LineOf(line).TakeStored(found ? std::optional(std::move(row->values)) : std::nullopt);
    }
}

QString LineCollection::UpdateCall() const
{
    return std::static_pointer_cast<DocumentLine>(Create())->UpdateCall();
}

Undo LineCollection::RememberStored()
{
    std::vector<Undo> lines;
    lines.reserve(Count());
    for (const auto& line : *this)
        lines.push_back(LineOf(line).RememberStored());
    return [this, lines = std::move(lines), versions = mVersions] {
        for (const Undo& line : lines)
            line();
        mVersions = versions;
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
