#pragma once

#include "records/record.h"

namespace tamvo {

/// A record that a window lists and shows one at a time, a master record or a document's header, which reads itself
/// again by its identity.
class ListedRecord : public Record {
public:
    using Record::Save;

    /// Loads the record that has the label (its code, name or number) or the identity.
    virtual int Requery(const QString& label, double no = 0) = 0;

    /// Before a stored record is shown: reads it again where a save of it was refused or the database no longer holds
    /// its row as it was read, as the list was read when the window opened, giving up what was changed and not saved.
    /// One deleted elsewhere stays as it was. Returns whether it was read again.
    bool Refresh()
    {
        if (IsNew() || (!IsRefused() && CompareRow() != Standing::Changed))
            return false;
        Requery({}, No());
        return true;
    }

protected:
    ListedRecord() = default;
};

} // namespace tamvo
