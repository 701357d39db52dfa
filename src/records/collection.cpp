/*
 * Keeps a list of shared records and finds them by key or by position. Keys ascend: `Add` and
 * `Append` number on from the last record, `SortByEntry` numbers afresh, and `Find` relies on the
 * order for its binary search. `Load` empties the list first, so its keys start at 1 again.
 */
#include "records/collection.h"

#include "session/session.h"

#include <algorithm>
#include <stdexcept>

namespace tamvo {

void Collection::Add(std::shared_ptr<ListedRecord> record, int Needsave)
{
    record->SetKey(NextKey());
    if (Needsave == 1)
        record->Save();
    mRecords.push_back(std::move(record));
}

void Collection::Append(std::shared_ptr<Record> record)
{
    record->SetKey(NextKey());
    mRecords.push_back(std::move(record));
}

void Collection::Remove(const Index& Vindex, int Needdel)
{
    const auto found = Find(Vindex);
    if (Needdel == 1)
        Delete(**found);
    mRecords.erase(found);
}

void Collection::Delete(Record& record)
{
    if (!record.IsNew())
        record.Del();
}

void Collection::Load(const QString& query)
{
    ClearAll();
    JxcDb::gConn->ReadEach(query, {}, [this](const Row& row) {
        auto record = Create();
        record->BatchLetListed(row.Fields());
        Append(std::move(record));
    });
}

void Collection::SortByEntry()
{
    std::ranges::sort(mRecords, {}, &Record::No);
    // Sorting by identity breaks the order of the keys, so they are given anew from 1; a key text
    // taken before may then name another record.
    int key = 0;
    for (const auto& record : mRecords)
        record->SetKey(++key);
}

int Collection::NextKey() const
{
    // Gaps are not closed: after key 2 of 1, 2, 3 is removed, the next is 4. After key 3 is
    // removed instead, 3 is given again.
    return mRecords.empty() ? 1 : mRecords.back()->Key() + 1;
}

Collection::Records::const_iterator Collection::Find(const Index& index) const
{
    if (const int* position = std::get_if<int>(&index)) {
        if (*position >= 1 && *position <= Count())
            return begin() + (*position - 1);
    } else {
        const auto& text = std::get<QString>(index);
        const auto found = std::ranges::lower_bound(mRecords, text.toInt(), {}, &Record::Key);
        // `toInt` gives 0 for a text that is no number, and 7 for "07"; comparing the text again
        // refuses both, as only "7" names key 7.
        if (found != end() && KeyText((*found)->Key()) == text)
            return found;
    }
    const std::string asked = std::holds_alternative<int>(index)
                                  ? "at position " + std::to_string(std::get<int>(index))
                                  : "of key \"" + std::get<QString>(index).toStdString() + '"';
    throw std::logic_error("a list holds no record " + asked);
}

} // namespace tamvo
