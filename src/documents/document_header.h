#pragma once

#include "documents/entry_stamp.h"
#include "documents/line_collection.h"

#include <optional>

namespace tamvo {

class DocumentLine;

/// The header of a business document. It owns the document's lines and saves them with itself.
class DocumentHeader : public Record {
public:
    /// The class of the lines; a family's header names its own through `HeaderOf`.
    using Line = DocumentLine;

    /// Loads the header that has the number or the identity. The result is -1 whether or not there is one.
    virtual int Requery(const QString& docno, double no = 0) = 0;
    /// Reads the header again where another workstation has saved it since it was read, or where a save was refused
    /// for that, giving up what was changed and not saved; otherwise, and where it was deleted, it stays as it is.
    /// Returns whether it was read again.
    bool Refresh();

    /// The lines, loaded on first use.
    LineCollection& Lines();
    /// Reads the lines again, giving up those that were added or changed and not saved.
    LineCollection& ReloadLines();

    /// Writes the header and every line in one transaction. If that fails, what was new is new again. A stored
    /// document is saved only while the database holds it as it was last read or written: another workstation's
    /// save in between would otherwise be undone without a word, or mixed with this one.
    void Save() override;

    /// Deletes the document, which the database holds as it was last read or written, with its lines.
    void Del() override;
    /// With `mMxDel` other than 0, deletes inside the caller's transaction. The database deletes the lines.
    void Del(int mMxDel);

    /// Inside the caller's transaction, refuses a stored document that the database no longer holds, header and lines,
    /// as it was last read or written: writing it would undo another workstation's save without a word, or mix with it.
    void RefuseChangesElsewhere();

    Undo Checkpoint() override { return Remember(mDocno, mDat); }

protected:
    virtual std::unique_ptr<LineCollection> CreateLines() const = 0;
    void ReadOutputs(FieldReader& outputs) override { outputs >> mStamp; }
    void TakeAsLoaded() override
    {
        mStored = Inputs();
        mStale = false;
    }

    int RequeryBy(const QString& query, const QString& docno, double no);

    QString mDocno;
    QString mDat;
    EntryStamp mStamp;

private:
    /// Whether the database holds the header as it was last read or written; nothing where it was deleted.
    std::optional<bool> IsAsStored() const;

    std::unique_ptr<LineCollection> mLines;
    Values mStored;      ///< the inputs as last loaded or written
    bool mStale = false; ///< a save found the document changed elsewhere
};

/// A header whose lines are a collection of the class `Lines`, all of whose records are of the class `Line`.
template <class Lines, class Base = DocumentHeader>
class HeaderOf : public Base {
public:
    using Line = typename Lines::Element;

private:
    std::unique_ptr<LineCollection> CreateLines() const override { return std::make_unique<Lines>(); }
};

} // namespace tamvo
