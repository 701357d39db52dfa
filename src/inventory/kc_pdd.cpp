#include "inventory/kc_pdd.h"

#include "base/number_text.h"
#include "records/validation.h"
#include "session/session.h"

namespace tamvo {
namespace {

// Where a line's inputs hold its place, its book figures and its counted quantity.
constexpr std::size_t StoredWarehouseAt = 0;
constexpr std::size_t StoredGoodsAt = 1;
constexpr std::size_t StoredBook = 2;
constexpr std::size_t StoredCounted = 3;
constexpr std::size_t StoredBookAmount = 5;

constexpr const char* SelectHeaders =
    "SELECT KcPddHDOCNO,KcPddHDAT,KcPddH_HwCkMc=HwCkMc,KcPddH_HwCkno,KcPddHSYSDAT,KcPddHSYSTIME,KcPddHNO FROM "
    "KcPddHREC,HWCKREC WHERE HWCKNO=KcPddH_HWCKNO";

constexpr const char* SelectLines =
    "SELECT KCPDD_HWCKNO,KcPdd_HwBmCode=HwBmCode,KcPdd_HWBMNO,KcPddQTY1,KCPDDQTY2,KcPddPRICE,KcPddAMT1,KCPDDAMT2,"
    "KCPDD_HWPDRCMC=HWPDRCMC,KCPDD_HWPDRCNO,KcPddBZ,KcPddSYSDAT,KcPddSYSTIME,KcPddNO FROM KcPddREC,HWBMREC,"
    "HWPDRCREC WHERE KcPdd_KCPDDHNO=%1 AND HWBMNO=KcPdd_HWBMNO AND HWPDRCNO=KCPDD_HWPDRCNO";

} // namespace

KcPddh& KcPdd::KcPddh() const
{
    return static_cast<tamvo::KcPddh&>(Header());
}

void KcPdd::SetKcPddh(tamvo::KcPddh& header)
{
    SetHeader(header);
}

void KcPdd::SetKcPdd_HwBmCode(const QString& code)
{
    // Another line may still hold these goods: the note is judged as it ends, at the save, so that two lines can
    // exchange their goods in whichever order they are typed.
    auto keepOldGoods = qScopeGuard(Remember(mGoods));
    if (ChooseGoods(code)) {
        const double warehouse = KcPddh().KcPddh_HwCkno();
        const Rows stock = JxcDb::gConn->Execute("SELECT HWKCQTY FROM HWKCREC WHERE HWKC_HWCKNO=? AND HWKC_HWBMNO=?",
                                                 {IdentityValue(warehouse), IdentityValue(mGoods.No())});
        mBookQty = BookQuantity(warehouse, stock.Eof() ? 0 : stock.Field(0).Number());
        mBookAmt = RoundToSixDecimals(Finite(mBookQty * mPrice));
    }
    keepOldGoods.dismiss();
}

/// What the save will book: a line of this note that the database holds in the same place lets the goods go before
/// this line takes them, so the balance that this one replaces is the one without that count. A line back in its own
/// place keeps the book quantity of its count.
double KcPdd::BookQuantity(double warehouse, double balance) const
{
    for (const auto& each : KcPddh().KcPdds()) {
        const std::optional<Values>& known = static_cast<const KcPdd&>(*each).StoredValues();
        if (!known)
            continue;
        const Values& stored = *known;
        if (stored.at(StoredWarehouseAt).Number() != warehouse || stored.at(StoredGoodsAt).Number() != mGoods.No())
            continue;
        const double book = stored.at(StoredBook).Number();
        return each.get() == this ? book : RoundToSixDecimals(balance - stored.at(StoredCounted).Number() + book);
    }
    return balance;
}

void KcPdd::TakeStored(std::optional<Values> stored)
{
    if (stored) {
        mBookQty = stored->at(StoredBook).Number();
        mBookAmt = stored->at(StoredBookAmount).Number();
    }
    DocumentLine::TakeStored(std::move(stored));
}

double KcPdd::StoredGoods() const
{
    return StoredValues() ? StoredValues()->at(StoredGoodsAt).Number() : 0;
}

void KcPdd::SetKcPdd_HwPdrcMc(const QString& name)
{
    mReason.Choose(name, "盘点差异原因不能为空！", "录入的盘点差异原因不存在！");
}

Calls KcPdd::CallTexts() const
{
    return {"{CALL KcPddREC_INSERT(?,?,?,?,?,?,?,?,?,?,?,?,?)}", "{CALL KcPddREC_UPDATE(?,?,?,?,?,?,?,?,?,?)}",
            "{CALL KcPddREC_DELETE(?)}"};
}

void KcPdd::Read(FieldReader& row)
{
    ReadWarehouse(row);
    row >> mGoods >> mBookQty >> mQty >> mPrice >> mBookAmt >> mAmt >> mReason >> mBz >> mStamp;
}

/// In the order that `StoredWarehouseAt`, `StoredGoodsAt`, `StoredBook`, `StoredCounted` and `StoredBookAmount` name.
Values KcPdd::Inputs() const
{
    return {KcPddh().KcPddh_HwCkno(), mGoods.No(), mBookQty, mQty, mPrice, mBookAmt, mAmt, mReason.No(), mBz};
}

QString KcPdds::Query(const QString& headerNo) const
{
    return QString(SelectLines).arg(headerNo);
}

void KcPddh::SetKcPddhDocno(const QString& docno)
{
    SetUnique(mDocno, docno,
              {"SELECT KCPDDHNO FROM KCPDDHREC WHERE KCPDDHDOCNO=?", "盘点单号不能为空！", "盘点单号已经存在！"});
}

void KcPddh::SetKcPddhDat(const QString& date)
{
    mDat = Required(date, "盘点日期不能为空！");
}

void KcPdds::Send()
{
    std::vector<KcPdd*> moving; // stored lines whose goods changed
    std::vector<KcPdd*> added;
    for (const auto& each : *this) {
        auto& line = static_cast<KcPdd&>(*each);
        if (line.IsNew())
            added.push_back(&line);
        else if (line.KcPdd_HwBmno() != line.StoredGoods())
            moving.push_back(&line);
        else
            SendLine(line);
    }
    while (!moving.empty()) {
        const auto free = std::ranges::find_if(moving, [&](const KcPdd* line) {
            return std::ranges::none_of(
                moving, [&](const KcPdd* other) { return other->StoredGoods() == line->KcPdd_HwBmno(); });
        });
        if (free == moving.end()) {
            // The lines exchange their goods in a ring, which no order of updates can do: one is entered anew.
            ReenterLine(*moving.front());
            added.push_back(moving.front());
            moving.erase(moving.begin());
            continue;
        }
        SendLine(**free);
        moving.erase(free);
    }
    for (KcPdd* line : added)
        SendLine(*line);
}

int KcPddh::Requery(const QString& docno, double no)
{
    return RequeryBy(QString(SelectHeaders) + " AND (KCPDDHDOCNO=? OR KCPDDHNO=?)", docno, no);
}

Calls KcPddh::CallTexts() const
{
    return {"{CALL KcPddHREC_INSERT(?,?,?,?,?,?)}", "{CALL KcPddhREC_UPDATE(?,?,?,?)}", "{CALL KcPddHREC_DELETE(?)}"};
}

void KcPddhs::Fillbydb(const QString& vWhereStr)
{
    Load(SelectHeaders + Clause(" AND ", vWhereStr) + "  ORDER BY KcPddHDOCNO");
}

} // namespace tamvo
