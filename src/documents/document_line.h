#pragma once

#include "basicdata/hwbm.h"
#include "documents/document_header.h"
#include "records/reference.h"

namespace tamvo {

/// One line of a business document: goods, a quantity, a price, their product and a remark.
class DocumentLine : public Record {
public:
    /// The line points back to its header and does not own it. A line that was loaded by itself loads its own.
    DocumentHeader& Header() const;
    void SetHeader(DocumentHeader& header) { mHeader = &header; }

    const tamvo::Hwbm& Hwbm() const { return mGoods.Get(); }
    const QString& GoodsCode() const { return Hwbm().HwBmCode(); }
    const QString& GoodsName() const { return Hwbm().HwBmMc(); }
    const QString& GoodsUnit() const { return Hwbm().HwBmDw(); }

    /// Takes what the database holds of the line; none where that is not known.
    using Record::TakeStored;
    /// Puts back the state, the identity and what the database holds, for a save that is rolled back.
    Undo RememberStored()
    {
        return [this, identity = RememberIdentity(), stored = StoredValues(), stamp = mStamp] {
            identity();
            TakeStored(stored);
            mStamp = stamp;
        };
    }
    QString UpdateCall() const { return CallTexts().update; }
    /// Deletes the line at once, and in the same transaction the document whose only line it is.
    void Del() override;

protected:
    virtual std::shared_ptr<DocumentHeader> LoadHeader() const;
    Values FixedInputs() const override { return {Header().No()}; }
    void ReadOutputs(FieldReader& outputs) override { outputs >> mStamp; }
    /// The collection takes what a loaded line's row held once the line knows its header.
    bool ListsWithoutACopy() const override { return true; }

    /// For `LoadHeader`: the header that the line's row names.
    template <class HeaderClass>
    std::shared_ptr<DocumentHeader> HeaderAsLoaded() const
    {
        auto header = std::make_shared<HeaderClass>();
        if (mHeaderNo != 0)
            header->Requery({}, mHeaderNo);
        return header;
    }

    /// Loads the line that a query finds. The result is -1 whether or not there is one.
    int RequeryBy(const QString& query);

    /// Returns whether the code had to be looked up.
    bool ChooseGoods(const QString& code);
    /// These three keep the amount at quantity × price, and raise `refusal` for a value out of their range.
    void SetPositiveQty(double qty, const char* refusal);
    void SetNonNegativeQty(double qty, const char* refusal);
    void SetPrice(double price, const char* refusal);

    double mHeaderNo = 0; ///< as loaded; the insert asks the header
    Reference<tamvo::Hwbm> mGoods;
    double mQty = 0;
    double mPrice = 0;
    double mAmt = 0;
    QString mBz;
    EntryStamp mStamp;

private:
    /// Only the collection's save, inside its header's, writes a line.
    friend class LineCollection;

    /// Inserts a new line, or updates a stored one that differs from what the database holds, inside its header's
    /// transaction. Sending an unchanged line would only take its stock out and put it back.
    void Send();
    /// Deletes the stored row inside the header's transaction, so that the save enters the line anew.
    void Reenter();
    void SetAmounts(double qty, double price, bool allowed, const char* refusal);

    DocumentHeader* mHeader = nullptr;
    mutable std::shared_ptr<DocumentHeader> mOwnHeader;
};

} // namespace tamvo
