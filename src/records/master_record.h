#pragma once

#include "records/record.h"

namespace tamvo {

/// A record of the basic data. It can be disabled, which filters nothing, and documents find it by its code or name.
class MasterRecord : public Record {
public:
    /// The code or the name by which the operator calls the record up.
    const QString& Label() const { return mLabel; }

    int IsStop() const { return mIsStop; }
    void SetIsStop(int flag);

    /// Loads the record that has the code (or name) or the identity. Returns `Found` or `NotFound`.
    int Requery(const QString& code, double no = 0) { return LoadFirst(LookupQuery(), {code, IdentityValue(no)}); }

protected:
    virtual QString LookupQuery() const = 0;
    void ReadAgain() override { Requery({}, No()); }
    /// A master window lists every record and changes one only once it has shown it, so a listed record takes what it
    /// was loaded with from its fields when `Refresh` shows it: change one only after that, or a save finds it changed.
    void TakeAsListed() override { LeaveStoredToFields(); }

    QString mLabel;
    int mIsStop = 0;
};

} // namespace tamvo
