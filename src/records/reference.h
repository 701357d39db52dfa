#pragma once

#include "base/app_error.h"
#include "base/text.h"
#include "records/master_record.h"

#include <memory>

namespace tamvo {

/// A document's reference to a master record: its identity, the code or name that it was chosen by, and the record
/// itself, which is loaded on first use and always belongs to that identity.
template <class Master>
class Reference {
public:
    double No() const { return mNo; }

    /// The record; an empty one where the identity is 0 or has no row.
    const Master& Get() const
    {
        if (!mRecord) {
            auto record = std::make_shared<Master>();
            if (mNo != 0)
                record->Requery({}, mNo);
            mRecord = std::move(record);
        }
        return *mRecord;
    }

    /// The code or name as the database spells it. It costs no query.
    const QString& Label() const { return mRecord ? mRecord->Label() : mAccepted; }

    /// Looks a typed code or name up, unless it is exactly the one accepted last. Returns whether it was looked up.
    bool Choose(const QString& text, const char* whenBlank, const char* whenUnknown)
    {
        if (Required(text, whenBlank) == mAccepted)
            return false;
        auto record = std::make_shared<Master>();
        if (record->Requery(text) == Record::NotFound)
            throw AppError(whenUnknown);
        mAccepted = text;
        mNo = record->No();
        mRecord = std::move(record);
        return true;
    }

    /// In a loaded row a reference is two columns: the code or name, then the identity.
    friend FieldReader& operator>>(FieldReader& row, Reference& reference)
    {
        reference.mRecord.reset();
        return row >> reference.mAccepted >> reference.mNo;
    }

private:
    QString mAccepted;
    double mNo = 0;
    mutable std::shared_ptr<const Master> mRecord;
};

} // namespace tamvo
