#pragma once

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

    /// Takes a loaded row, without validation: the record's own fields, then its identity.
    void BatchLet(const Values& Properties);
    /// The same for a row of a list, whose records are changed only once they are shown.
    void BatchLetListed(const Values& Properties);

    /// Inserts or updates the row, in a transaction of its own. A stored record is saved, and deleted, only while the
    /// database holds it as it was last read or written: another workstation's save in between would otherwise be
    /// undone without a word.
    virtual void Save();
    /// Deletes the row, in a transaction of its own.
    virtual void Del();

    /// Reads the record again where another workstation has saved it since it was read, or where a save was refused
    /// for that, giving up what was changed and not saved; otherwise, and where it was deleted, it stays as it is.
    /// Returns whether it was read again.
    bool Refresh();

    /// What the database held of the update's inputs when the record was last read or written.
    const Values& StoredInputs() const { return mStored; }

    /// Remembers the values that a refused save must not leave behind.
    virtual Undo Checkpoint() { return Remember(); }

protected:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;

    virtual Calls CallTexts() const = 0;
    virtual void Read(FieldReader& row) = 0;
    /// The inputs that the insert and the update have in common.
    virtual Values Inputs() const = 0;
    /// The inputs before those, which the insert alone takes.
    virtual Values FixedInputs() const { return {}; }
    /// Takes the outputs of the insert that come before the identity.
    virtual void ReadOutputs(FieldReader& /*outputs*/) {}
    /// After a row was taken: what the record holds now is what the database held.
    virtual void TakeAsLoaded() { mStored = Inputs(); }
    /// After a row of a list was taken. A record whose list is long and only shown may leave it to its fields until it
    /// is shown or saved, which saves a copy of every row.
    virtual void TakeAsListed() { TakeAsLoaded(); }
    /// For `TakeAsListed`: the fields hold what the database held, until they are first compared with it.
    void LeaveStoredToFields() { mStoredInFields = true; }
    void TakeStoredInputs(Values stored)
    {
        mStored = std::move(stored);
        mStoredInFields = false;
    }
    /// Loads the row of the record's identity, for `Refresh`; a record that only its document reads has none of its
    /// own to read.
    virtual void ReadAgain();
    /// Inside the caller's transaction, which holds the writers' turn: refuses a stored record that the database no
    /// longer holds as it was last read or written. Until it is read again, `Refresh` reads it.
    virtual void RefuseChangesElsewhere();
    void MarkStale() { mStale = true; }
    /// The refusal for a record that another workstation has saved since this one read it.
    virtual const char* ChangedElsewhere() const
    {
        return "该记录已被其他工作站修改，请重新选择该记录，看过之后再改！";
    }
    /// Puts back the state and the identity.
    Undo RememberIdentity() { return Remember(mId, mNo); }

    /// These two call the procedures inside the caller's transaction and leave the state as it is.
    void Write();
    void Erase();

    /// Loads the first row of a query. Without a row the record stays as it is.
    int LoadFirst(const QString& query, const Values& parameters = {});

private:
    void Take(const Values& Properties);
    /// Whether the database holds the row as last read or written; nothing where it was deleted.
    std::optional<bool> IsAsStored();

    int mId = New;
    int mKey = 0;
    double mNo = 0;
    Values mStored;
    bool mStale = false;          ///< a save found the record changed elsewhere
    bool mStoredInFields = false; ///< `mStored` is yet to be taken from the fields
};

} // namespace tamvo
