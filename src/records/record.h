#pragma once

#include "records/field_reader.h"

#include <functional>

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

    /// Inserts or updates the row, in a transaction of its own.
    virtual void Save();
    /// Deletes the row, in a transaction of its own.
    virtual void Del();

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
    virtual void TakeAsLoaded() {}
    /// Puts back the state and the identity.
    Undo RememberIdentity() { return Remember(mId, mNo); }

    /// These two call the procedures inside the caller's transaction and leave the state as it is.
    void Write();
    void Erase();

    /// Loads the first row of a query. Without a row the record stays as it is.
    int LoadFirst(const QString& query, const Values& parameters = {});

private:
    int mId = New;
    int mKey = 0;
    double mNo = 0;
};

} // namespace tamvo
