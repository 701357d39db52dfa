#pragma once

#include "records/listed_record.h"

namespace tamvo {

/// A record of the basic data. It can be disabled, which filters nothing, and documents find it by its code or name.
class MasterRecord : public ListedRecord {
public:
    /// The code or the name by which the operator calls the record up.
    const QString& Label() const { return mLabel; }

    int IsStop() const { return mIsStop; }
    void SetIsStop(int flag);

    /// Loads the record that has the code (or name) or the identity. Returns `Found` or `NotFound`.
    int Requery(const QString& code, double no = 0) override
    {
        return LoadFirst(LookupQuery(), {code, IdentityValue(no)});
    }

protected:
    virtual QString LookupQuery() const = 0;
    /// A master window lists every record, and reads the one that it shows again if it has moved on.
    bool ListsWithoutACopy() const override { return true; }

    QString mLabel;
    int mIsStop = 0;
};

} // namespace tamvo
