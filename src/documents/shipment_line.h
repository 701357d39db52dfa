#pragma once

#include "basicdata/hw_ck.h"
#include "documents/document_line.h"

namespace tamvo {

/// A line of a delivery, a receipt or a return. It may refer to a line of the class `Order`; the program shows such a
/// link and never sets one.
template <class Order>
class ShipmentLine : public DocumentLine {
public:
    const tamvo::HwCk& HwCk() const { return mWarehouse.Get(); }
    const QString& WarehouseName() const { return mWarehouse.Label(); }

protected:
    /// The linked order line, loaded on first use; a new and empty one where there is no link.
    const Order& Ordered() const
    {
        if (!mOrdered) {
            auto line = std::make_unique<Order>();
            if (mOrderedNo != 0)
                line->Requery(mOrderedNo);
            mOrdered = std::move(line);
        }
        return *mOrdered;
    }

    void ChooseWarehouse(const QString& name) { mWarehouse.Choose(name, "仓库不能为空！", "录入的仓库不存在！"); }
    void SetShippedQty(double qty) { SetPositiveQty(qty, "数量必须大于零！"); }
    void SetShippedPrice(double price) { SetPrice(price, "单价不能小于零！"); }

    void Read(FieldReader& row) override
    {
        QString orderDocno; // the windows read it through the link
        mOrdered.reset();
        row >> mHeaderNo >> orderDocno >> mOrderedNo >> mGoods >> mWarehouse >> mQty >> mPrice >> mAmt >> mBz >> mStamp;
    }

    Values FixedInputs() const override { return {Header().No(), mOrderedNo}; }
    Values Inputs() const override { return {mGoods.No(), mWarehouse.No(), mQty, mPrice, mAmt, mBz}; }

    double mOrderedNo = 0;
    Reference<tamvo::HwCk> mWarehouse;

private:
    mutable std::unique_ptr<Order> mOrdered;
};

} // namespace tamvo
