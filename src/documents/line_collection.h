#pragma once

#include "records/collection.h"

namespace tamvo {

class DocumentHeader;
class DocumentLine;

/// The lines of one document, in the order in which they were entered.
class LineCollection : public Collection {
public:
    void Fillbydb(DocumentHeader& header);
    /// Gives the line the next key and appends it, unsaved: a line reaches the database only inside its document's
    /// save, which compares the stored document first.
    void Add(std::shared_ptr<DocumentLine> line);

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
    /// For `Send`: inserts the line, or updates it where it differs from what the database holds.
    static void SendLine(DocumentLine& line);
    /// For `Send`: deletes the line's stored row, so that it is sent as a new line.
    static void ReenterLine(DocumentLine& line);

private:
    friend class DocumentHeader;

    /// For the header's save: inserts the header's new lines and updates its stored ones that changed, inside its
    /// transaction, which puts them back as they were if it fails.
    void Save(DocumentHeader& header);
    void Delete(Record& record) override;
    /// Takes what the database holds of each line now.
    void ReadStored(const DocumentHeader& header);
    QString UpdateCall() const;

    QString mVersions; ///< what stands for the stored lines, as last read or written, where the engine has it
};

} // namespace tamvo
