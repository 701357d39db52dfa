/*
 * Scans the select list once, tracking quotes and parentheses, cuts it at its outermost commas and
 * rewrites each piece by a pattern; the text from FROM on is copied unchanged.
 */
#include "db/select_aliases.h"

#include <QRegularExpression>

namespace tamvo {
namespace {

QString WithStandardAlias(const QString& item)
{
    // The name must open the item, directly before the equals sign: "N=COUNT(*)" becomes "COUNT(*)
    // AS N", while "CASE WHEN A=1 THEN 2 END" stays.
    static const QRegularExpression aliased(R"(^\s*([A-Za-z_]\w*)\s*=(.*)$)",
                                            QRegularExpression::DotMatchesEverythingOption);
    const auto match = aliased.match(item);
    return match.hasMatch() ? match.captured(2) + " AS " + match.captured(1) : item;
}

} // namespace

QString WithStandardAliases(const QString& query)
{
    constexpr QStringView select = u"SELECT ";
    if (!query.startsWith(select, Qt::CaseInsensitive))
        return query;

    QString result = query.left(select.size());
    qsizetype itemStart = select.size();
    qsizetype at = itemStart;
    int depth = 0;
    bool quoted = false;
    for (; at < query.size(); ++at) {
        const QChar next = query[at];
        // A doubled quote inside a literal flips this twice, so the literal goes on.
        quoted ^= next == '\'';
        if (quoted)
            continue;
        depth += static_cast<int>(next == '(') - static_cast<int>(next == ')');
        // At a greater depth FROM belongs to a subquery or a function's arguments.
        if (depth == 0 && QStringView(query).sliced(at).startsWith(u" FROM ", Qt::CaseInsensitive))
            break;
        if (depth == 0 && next == ',') {
            result += WithStandardAlias(query.sliced(itemStart, at - itemStart)) + ',';
            itemStart = at + 1;
        }
    }
    return result + WithStandardAlias(query.sliced(itemStart, at - itemStart)) + query.sliced(at);
}

} // namespace tamvo
