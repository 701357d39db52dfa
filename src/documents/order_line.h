#pragma once

#include "documents/document_line.h"

namespace tamvo {

/// A line of a sales or purchase order. It moves no stock.
class OrderLine : public DocumentLine {
protected:
    void SetOrderedQty(double qty) { SetPositiveQty(qty, "订单数量必须大于零！"); }
    void SetOrderedPrice(double price) { SetPrice(price, "订单单价不能小于零！"); }

    void Read(FieldReader& row) override
    {
        row >> mHeaderNo >> mGoods >> mQty >> mPrice >> mAmt >> mFulfilledQty >> mDDat >> mBz >> mStamp;
    }

    Values Inputs() const override { return {mGoods.No(), mQty, mPrice, mAmt, mDDat, mBz}; }

    double mFulfilledQty = 0; ///< delivered or received so far; the database keeps it
    QString mDDat;            ///< the requested delivery date, as free text
};

} // namespace tamvo
