#include "db/pinyin_collation.h"

#include "base/app_error.h"
#include "schema/dialect.h"

#include <QCollator>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace tamvo {
namespace {

/// The order of a Chinese collation, for the texts in UTF-8 that SQLite compares. As in PostgreSQL's ICU collations,
/// letters count first without regard to their case or width; only between names that are otherwise the same do case
/// and width decide, the small and then the narrow letter first; and names that the collator holds equal in every
/// respect, such as an accented letter written as one character or as two, follow the order of their bytes. So no two
/// different names are equal, and the rows of one name are never mixed with those of another. (Qt's collator first puts
/// the accents of a letter in their standard order, which PostgreSQL's does not; only accents typed out of that order,
/// as no input method types them, can come in another order there.)
class PinyinOrder {
public:
    PinyinOrder() : mCollator(QLocale(QLocale::Chinese, QLocale::China))
    {
        RankAscii();
        mKnown.reserve(NamesToKeep); // so that a name found stays where it is
    }

    int Compare(QByteArrayView left, QByteArrayView right)
    {
        const int collated = Collated(left, right);
        if (collated != 0)
            return collated;
        return std::string_view(left.data(), left.size()).compare(std::string_view(right.data(), right.size()));
    }

private:
    using Buffer = QVarLengthArray<QChar, 128>;

    struct Known {
        std::string text;
        QCollatorSortKey key;
        int place = 0;
    };

    int Collated(QByteArrayView left, QByteArrayView right)
    {
        if (IsPrintableAscii(left) && IsPrintableAscii(right))
            return CompareAscii(left, right);
        const Known* leftName = Find(left);
        const Known* rightName = Find(right);
        if (leftName && rightName)
            return leftName->place - rightName->place;
        return mCollator.compare(Decoded(left, mLeft), Decoded(right, mRight));
    }

    /// Control characters count for less than a character in the collator's order, so they are left to it.
    static bool IsPrintableAscii(QByteArrayView text)
    {
        return std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~'; });
    }

    /// The collator compares two texts of printable ASCII in two rounds: character by character with letter case
    /// ignored, a text before those that it begins; then, between texts that differ only in case, by the first letter
    /// whose case differs. Each character's places in both rounds are worked out once.
    void RankAscii()
    {
        QCollator caseBlind = mCollator;
        caseBlind.setCaseSensitivity(Qt::CaseInsensitive);
        mLetterRank = Ranks(caseBlind);
        mRank = Ranks(mCollator);
    }

    static std::array<int, 128> Ranks(const QCollator& collator)
    {
        std::array<char16_t, '~' - ' ' + 1> characters{};
        std::iota(characters.begin(), characters.end(), u' ');
        const auto compare = [&collator](const char16_t& left, const char16_t& right) {
            return collator.compare(QStringView(&left, 1), QStringView(&right, 1));
        };
        std::ranges::stable_sort(characters, [&](char16_t left, char16_t right) { return compare(left, right) < 0; });
        std::array<int, 128> ranks{};
        int rank = 0;
        for (size_t at = 0; at < characters.size(); ++at) {
            if (at > 0 && compare(characters[at - 1], characters[at]) != 0)
                ++rank;
            ranks[characters[at]] = rank;
        }
        return ranks;
    }

    int CompareAscii(QByteArrayView left, QByteArrayView right) const
    {
        if (const int letters = Difference(left, right, mLetterRank); letters != 0)
            return letters;
        if (left.size() != right.size())
            return left.size() < right.size() ? -1 : 1;
        return Difference(left, right, mRank);
    }

    /// Where the texts first differ by `ranks`, over the length of the shorter one.
    static int Difference(QByteArrayView left, QByteArrayView right, const std::array<int, 128>& ranks)
    {
        const qsizetype common = std::min(left.size(), right.size());
        for (qsizetype at = 0; at < common; ++at) {
            const int difference =
                ranks[static_cast<unsigned char>(left[at])] - ranks[static_cast<unsigned char>(right[at])];
            if (difference != 0)
                return difference;
        }
        return 0;
    }

    /// A sort compares the same few names, such as those of the warehouses, again and again. Those are kept with their
    /// places among each other, so that comparing two of them costs two short searches. Past the first few dozen
    /// names the collator compares the texts themselves.
    const Known* Find(QByteArrayView utf8)
    {
        const std::string_view text(utf8.data(), utf8.size());
        const auto found = std::ranges::find(mKnown, text, &Known::text);
        if (found != mKnown.end())
            return &*found;
        if (mKnown.size() == NamesToKeep)
            return nullptr;
        mKnown.push_back({std::string(text), mCollator.sortKey(QString::fromUtf8(utf8))});
        PlaceKnownNames();
        return &mKnown.back();
    }

    void PlaceKnownNames()
    {
        std::vector<Known*> order;
        for (Known& known : mKnown)
            order.push_back(&known);
        std::ranges::sort(order,
                          [](const Known* left, const Known* right) { return left->key.compare(right->key) < 0; });
        int place = 0;
        for (size_t at = 0; at < order.size(); ++at) {
            if (at > 0 && order[at - 1]->key.compare(order[at]->key) != 0)
                ++place;
            order[at]->place = place;
        }
    }

    static QStringView Decoded(QByteArrayView utf8, Buffer& buffer)
    {
        QStringDecoder decoder(QStringDecoder::Utf8);
        buffer.resize(decoder.requiredSpace(utf8.size()));
        const QChar* end = decoder.appendToBuffer(buffer.data(), utf8);
        return {buffer.data(), end};
    }

    static constexpr size_t NamesToKeep = 64;

    QCollator mCollator;
    std::vector<Known> mKnown;
    std::array<int, 128> mLetterRank{};
    std::array<int, 128> mRank{};
    Buffer mLeft;
    Buffer mRight;
};

int Compare(void* order, int leftSize, const void* left, int rightSize, const void* right)
{
    // The rows of a warehouse, sorted by their goods, compare its name with itself.
    if (leftSize == rightSize && std::memcmp(left, right, leftSize) == 0)
        return 0;
    return static_cast<PinyinOrder*>(order)->Compare({static_cast<const char*>(left), leftSize},
                                                     {static_cast<const char*>(right), rightSize});
}

} // namespace

void AddPinyinCollation(const QSqlDatabase& database)
{
    const QVariant handle = database.driver()->handle();
    auto* connection = *static_cast<sqlite3* const*>(handle.constData());
    const auto forget = [](void* order) { delete static_cast<PinyinOrder*>(order); };
    auto order = std::make_unique<PinyinOrder>();
    if (sqlite3_create_collation_v2(connection, schema::PinyinCollation, SQLITE_UTF8, order.get(), Compare, forget) !=
        SQLITE_OK)
        throw AppError("无法打开数据库：" + QString::fromUtf8(sqlite3_errmsg(connection)));
    // The connection has taken the order and deletes it when it closes.
    static_cast<void>(order.release());
}

} // namespace tamvo
