#include "documents/document_line.h"

#include "base/number_text.h"
#include "db/transaction.h"
#include "records/stored_rows.h"
#include "session/session.h"

#include <stdexcept>

namespace tamvo {

DocumentHeader& DocumentLine::Header() const
{
    if (mHeader)
        return *mHeader;
    if (!mOwnHeader)
        mOwnHeader = LoadHeader();
    return *mOwnHeader;
}

std::shared_ptr<DocumentHeader> DocumentLine::LoadHeader() const
{
    // A family whose lines can be loaded by themselves loads their document; any other line is always given one.
    throw std::logic_error("a line that belongs to no document was asked for its document");
}

void DocumentLine::Send()
{
    Values inputs = InputsAsStored();
    if (!IsNew() && StoredValues() == inputs)
        return;
    Write();
    SetId(Stored);
    TakeStored(std::move(inputs));
}

void DocumentLine::Reenter()
{
    Erase();
    SetId(New);
}

void DocumentLine::Del()
{
    DocumentHeader& header = Header();
    const bool isOnlyLine = header.Lines().Count() == 1;
    Transaction transaction(*JxcDb::gConn);
    header.RefuseChangesElsewhere(Writing::Delete);
    auto putBack = qScopeGuard(header.Lines().RememberStored());
    Erase();
    if (isOnlyLine)
        header.Del(1);
    else
        header.Lines().TakeVersions(header);
    transaction.Commit();
    putBack.dismiss();
}

int DocumentLine::RequeryBy(const QString& query)
{
    if (LoadFirst(query) == Found)
        mOwnHeader.reset();
    return -1;
}

bool DocumentLine::ChooseGoods(const QString& code)
{
    return mGoods.Choose(code, "货物编码不能为空！", "录入的货物编码不存在！");
}

void DocumentLine::SetPositiveQty(double qty, const char* refusal)
{
    SetAmounts(qty, mPrice, qty > 0, refusal);
}

void DocumentLine::SetNonNegativeQty(double qty, const char* refusal)
{
    SetAmounts(qty, mPrice, qty >= 0, refusal);
}

void DocumentLine::SetPrice(double price, const char* refusal)
{
    SetAmounts(mQty, price, price >= 0, refusal);
}

void DocumentLine::SetAmounts(double qty, double price, bool allowed, const char* refusal)
{
    if (!allowed)
        throw AppError(refusal);
    // The figures that the database will store, so that the line keeps showing what it booked
    qty = RoundToSixDecimals(qty);
    price = RoundToSixDecimals(price);
    mAmt = RoundToSixDecimals(Finite(qty * price)); // an infinite factor gives no finite product, not even with 0
    mQty = qty;
    mPrice = price;
}

} // namespace tamvo
