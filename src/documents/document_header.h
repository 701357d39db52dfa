#pragma once

#include "documents/entry_stamp.h"
#include "documents/line_collection.h"
#include "records/listed_record.h"

namespace tamvo {

class DocumentLine;

/// The header of a business document. It owns the document's lines and saves them with itself.
class DocumentHeader : public ListedRecord {
public:
    /// The class of the lines; a family's header names its own through `HeaderOf`.
    using Line = DocumentLine;

    /// Loads the header that has the number or the identity. The result is -1 whether or not there is one.
    int Requery(const QString& docno, double no = 0) override = 0;

    /// The lines, loaded on first use.
    LineCollection& Lines();
    /// Reads the lines again, giving up those that were added or changed and not saved.
    LineCollection& ReloadLines();

    /// Writes the header and every line in one transaction. If that fails, what was new is new again.
    void Save() override;

    /// Deletes the document with its lines: with `mMxDel` other than 0 inside the caller's transaction, otherwise in
    /// one of its own. The database deletes the lines.
    using Record::Del;
    void Del(int mMxDel);

    /// The header, and the lines where they are loaded: writing a document that another workstation saved since it was
    /// read would undo that save without a word, or mix with it.
    Standing Compare() override;

    Undo Checkpoint() override { return Remember(mDocno, mDat); }

protected:
    virtual std::unique_ptr<LineCollection> CreateLines() const = 0;
    void ReadOutputs(FieldReader& outputs) override { outputs >> mStamp; }
    void WriteOwned() override { Lines().Save(*this); }
    Undo RememberOwned() override { return Lines().RememberStored(); }
    const char* ChangedElsewhere() const override
    {
        return "该单据已被其他工作站修改，请重新选择该单据，看过之后再改！";
    }
    const char* DeletedElsewhere() const override { return "该单据已被其他工作站删除！"; }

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
