#pragma once

#include "records/collection.h"

namespace tamvo {

class DocumentHeader;

/// The lines of one document, in the order in which they were entered.
class LineCollection : public Collection {
public:
    void Fillbydb(DocumentHeader& header);
    /// Inserts the header's new lines and updates its stored ones that changed, inside the caller's transaction. If one
    /// fails, the lines that were new are new again.
    static void Save(DocumentHeader& header);

    /// For a save that is rolled back: which lines are new, and what the stored ones hold in the database.
    Undo RememberStored() const;

protected:
    /// The query of the lines whose header has the identity that is written in `headerNo`.
    virtual QString Query(const QString& headerNo) const = 0;

private:
    void Delete(Record& record) override;
};

} // namespace tamvo
