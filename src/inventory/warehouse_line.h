#pragma once

#include "documents/document_line.h"

namespace tamvo {

/// A line of a count or scrap note, which the database holds in a warehouse of its own and which always sends its
/// header's. A line whose row names another warehouse is therefore sent again at the next save.
class WarehouseLine : public DocumentLine {
protected:
    /// The row's own warehouse comes first in the row, as it does in the inputs.
    void ReadWarehouse(FieldReader& row) { row >> mStoredWarehouse; }
    Values LoadedInputs() const override
    {
        Values inputs = Inputs();
        inputs.front() = mStoredWarehouse;
        return inputs;
    }

private:
    double mStoredWarehouse = 0;
};

} // namespace tamvo
