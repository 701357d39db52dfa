#pragma once

#include "basicdata/hw_ck.h"
#include "documents/document_header.h"
#include "records/reference.h"

namespace tamvo {

/// The header of a count or scrap note, all of whose lines belong to its warehouse. A warehouse that was accepted stays
/// with the header, also after a refused save.
class WarehouseHeader : public DocumentHeader {
public:
    const tamvo::HwCk& HwCk() const { return mWarehouse.Get(); }
    /// The warehouse's name without loading the warehouse, so that a list costs one query however long it is.
    const QString& WarehouseName() const { return mWarehouse.Label(); }

protected:
    void ChooseWarehouse(const QString& name) { mWarehouse.Choose(name, "仓库不能为空！", "录入的仓库不存在！"); }

    void Read(FieldReader& row) override { row >> mDocno >> mDat >> mWarehouse >> mStamp; }
    /// Each line sends the header's warehouse, so a line that the database holds in another one is sent again.
    Values Inputs() const override { return {mDocno, mDat, mWarehouse.No()}; }

    Reference<tamvo::HwCk> mWarehouse;
};

} // namespace tamvo
