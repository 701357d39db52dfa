#pragma once

#include "base/app_error.h"
#include "records/field_reader.h"

#include <functional>
#include <optional>

namespace tamvo {

/// The call texts of a table's three stored procedures.
struct Calls {
    const char* insert;
    const char* update;
    const char* del;
};

/// Puts values back as they were.
using Undo = std::function<void()>;

template <class... Fields>
Undo Remember(Fields&... fields)
{
    return [&fields..., ... before = fields] { ((fields = before), ...); };
}

/// One row of a table: a master record, a document header or a document line. A derived class names its call texts,
/// reads its own fields from a loaded row and lists them for the procedures.
class Record {
public:
    enum State { New = -1, Stored = 1 };
    enum Lookup { NotFound = -1, Found = 1 };
    /// How the database holds a stored record against what was last read or written of it.
    enum class Standing { AsStored, Changed, Deleted };
    /// What a writer is about to do with a stored record.
    enum class Writing { Save, Delete };

    virtual ~Record() = default;

    /// The record's state.
    int Id() const { return mId; }
    void SetId(int state) { mId = state; }
    bool IsNew() const { return mId == New; }
    /// The key inside its collection; 0 outside one.
    int Key() const { return mKey; }
    void SetKey(int key) { mKey = key; }
    /// The identity in the database; 0 until the record is loaded or inserted.
    double No() const { return mNo; }

    /// Takes a loaded row, without validation: the record's own fields, then its identity. What it holds is what is
    /// stored.
    void BatchLet(const Values& Properties);
    /// The same for a row of a list, which keeps a copy of what is stored unless `ListsWithoutACopy`.
    void BatchLetListed(const Values& Properties);
    /// Once the record knows all that its inputs need: what it holds is what is stored.
    void TakeLoaded();

    /// Deletes the row, in a transaction of its own.
    virtual void Del();

    /// What the database held of the update's inputs, in the form that `AsStored` gives, when the record was last read
    /// or written; none where that is not known, or is still in the fields of a listed record.
    const std::optional<Values>& StoredValues() const { return mStored; }

    /// Whether the database holds the record, and what it owns, as it was last read or written. Inside a writer's
    /// transaction, which holds the writers' turn, the rows are locked before they are read, so that what it finds
    /// stays so until the transaction ends; outside one it only reads.
    virtual Standing Compare() { return CompareRow(); }
    /// Inside the caller's transaction: refuses a stored record that the database no longer holds as it was last read
    /// or written, and marks it refused. A delete of one that is gone already raises `DeletedElsewhereError`.
    void RefuseChangesElsewhere(Writing writing = Writing::Save);

    /// Whether a save of the record was refused since it was last read, or since the last save or delete of it that
    /// went through: its window then reads it again to show it, also at a click on its row, which otherwise keeps
    /// what was typed. The window marks the refusals of what was typed, which the record's setters raise.
    bool IsRefused() const { return mRefused; }
    void SetRefused(bool refused) { mRefused = refused; }
    /// Forgets what the database holds of the record, as when its window could not show what it has just read of it:
    /// the next compare finds it changed, so that a save is refused until the record has been read again.
    void ForgetStored() { TakeStored(std::nullopt); }

    /// Remembers the values that a refused save must not leave behind.
    virtual Undo Checkpoint() { return Remember(); }

protected:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;

    /// Inserts or updates the row, and what the record owns, in a transaction of its own; if that fails, the record is
    /// as it was. A stored record is saved, and deleted, only while the database holds it as it was last read or
    /// written: another workstation's save in between would otherwise be undone without a word. Only a record that is
    /// saved by itself makes it public: a document's line reaches the database only inside its document's save.
    virtual void Save();

    virtual Calls CallTexts() const = 0;
    virtual void Read(FieldReader& row) = 0;
    /// The inputs that the insert and the update have in common.
    virtual Values Inputs() const = 0;
    /// The inputs before those, which the insert alone takes.
    virtual Values FixedInputs() const { return {}; }
    /// What the row held of the inputs when it was read. A family that sends a value of another record in place of
    /// the row's own gives the row's own here.
    virtual Values LoadedInputs() const { return Inputs(); }
    /// Takes the outputs of the insert that come before the identity.
    virtual void ReadOutputs(FieldReader& /*outputs*/) {}
    /// For `Save`: writes what the record owns, after the record, inside its transaction; and remembers what that
    /// changes in the record, for a save that is rolled back.
    virtual void WriteOwned() {}
    virtual Undo RememberOwned() { return Remember(); }
    /// Whether a listed record leaves what is stored in its fields, as a copy of a long list would hold every row
    /// twice, until it is first compared or `TakeLoaded` is called. One changed before that cannot undo another
    /// workstation's save: it then differs from what is stored, and is refused, or holds the same.
    virtual bool ListsWithoutACopy() const { return false; }
    /// The one way in which the record learns what the database holds of it.
    virtual void TakeStored(std::optional<Values> stored)
    {
        mStored = std::move(stored);
        mStoredInFields = false;
    }
    /// What the record would send to the update, in the form that `AsStored` gives.
    Values InputsAsStored() const;
    /// `Compare` for the record's own row.
    Standing CompareRow();

    /// The refusals for a record that another workstation has saved, or deleted, since this one read it.
    virtual const char* ChangedElsewhere() const
    {
        return "该记录已被其他工作站修改，请重新选择该记录，看过之后再改！";
    }
    virtual const char* DeletedElsewhere() const { return "该记录已被其他工作站删除！"; }
    /// Puts back the state and the identity.
    Undo RememberIdentity() { return Remember(mId, mNo); }

    /// These two call the procedures inside the caller's transaction and leave the state as it is.
    void Write();
    void Erase();

    /// Loads the first row of a query. Without a row the record stays as it is.
    int LoadFirst(const QString& query, const Values& parameters = {});

private:
    void Take(const Values& Properties);

    int mId = New;
    int mKey = 0;
    double mNo = 0;
    std::optional<Values> mStored;
    bool mRefused = false;
    bool mStoredInFields = false; ///< listed without a copy, and not yet compared
};

/// The refusal of a delete whose record another workstation has deleted already. Its window takes the row away.
class DeletedElsewhereError : public AppError {
public:
    using AppError::AppError;
};

} // namespace tamvo
