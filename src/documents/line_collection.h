#pragma once

#include "records/collection.h"

namespace tamvo {

class DocumentHeader;
class DocumentLine;

/// The lines of one document, in the order in which they were entered.
class LineCollection : public Collection {
public:
    void Fillbydb(DocumentHeader& header);
    /// Inserts the header's new lines and updates its stored ones that changed, inside the caller's transaction, which
    /// puts them back as they were if it fails.
    void Save(DocumentHeader& header);

    /// Inside the caller's transaction: whether the database holds the stored lines, and no others, as they were last
    /// read or written.
    bool IsAsStored(const DocumentHeader& header) const;
    /// After a line was deleted in the caller's transaction: the lines that are left are as the database holds them.
    void TakeVersions(const DocumentHeader& header);

    /// For a save that is rolled back: which lines are new, and what the stored ones hold in the database.
    Undo RememberStored();

protected:
    /// The query of the lines whose header has the identity that is written in `headerNo`.
    virtual QString Query(const QString& headerNo) const = 0;
    /// Sends each line that is new or changed. The order is the note's, unless a family's lines must wait for each
    /// other.
    virtual void Send();

private:
    void Delete(Record& record) override;
    /// Takes what the database holds of each line now.
    void ReadStored(const DocumentHeader& header);
    QString UpdateCall() const;

    QString mVersions; ///< what stands for the stored lines, as last read or written, where the engine has it
};

} // namespace tamvo
