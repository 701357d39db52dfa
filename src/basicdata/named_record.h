#pragma once

#include "records/master_record.h"

namespace tamvo {

/// A master record that is nothing but a unique name and the disabled flag.
class NamedRecord : public MasterRecord {
public:
    Undo Checkpoint() override { return Remember(mLabel, mIsStop); }

private:
    void Read(FieldReader& row) override { row >> mLabel >> mIsStop; }
    Values Inputs() const override { return {mLabel, mIsStop}; }
};

} // namespace tamvo
