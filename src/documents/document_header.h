#pragma once

#include "documents/entry_stamp.h"
#include "documents/line_collection.h"

namespace tamvo {

class DocumentLine;

/// The header of a business document. It owns the document's lines and saves them with itself.
class DocumentHeader : public Record {
public:
    /// The class of the lines; a family's header names its own through `HeaderOf`.
    using Line = DocumentLine;

    /// The lines, loaded on first use.
    LineCollection& Lines();
    /// Reads the lines again, giving up those that were added or changed and not saved.
    LineCollection& ReloadLines();

    /// Writes the header and every line in one transaction. If that fails, what was new is new again.
    void Save() override;

    using Record::Del;
    /// With `mMxDel` other than 0, deletes inside the caller's transaction. The database deletes the lines.
    void Del(int mMxDel);

    Undo Checkpoint() override { return Remember(mDocno, mDat); }

    /// Whether every line must be sent again, because the header changed what the lines store of it.
    virtual bool LinesFollowChange() const { return false; }

protected:
    virtual std::unique_ptr<LineCollection> CreateLines() const = 0;
    /// After a save: what the header holds now is what the database holds.
    virtual void TakeAsStored() {}
    void ReadOutputs(FieldReader& outputs) override { outputs >> mStamp; }

    /// Loads the header that has the number or the identity. The result is -1 whether or not there is one.
    int RequeryBy(const QString& query, const QString& docno, double no);

    QString mDocno;
    QString mDat;
    EntryStamp mStamp;

private:
    std::unique_ptr<LineCollection> mLines;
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
