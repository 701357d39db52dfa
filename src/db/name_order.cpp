#include "db/name_order.h"

#include "schema/dialect.h"
#include "schema/tables.h"

#include <QRegularExpression>

namespace tamvo {
namespace {

constexpr QStringView OrderBy = u" ORDER BY ";

/// Where the ORDER BY of the query itself begins, not one inside brackets or quotes; -1 if it has none.
qsizetype OrderByAt(const QString& query)
{
    qsizetype found = -1;
    int depth = 0;
    bool quoted = false;
    for (qsizetype at = 0; at < query.size(); ++at) {
        const QChar next = query[at];
        quoted ^= next == '\'';
        if (quoted)
            continue;
        depth += static_cast<int>(next == '(') - static_cast<int>(next == ')');
        if (depth == 0 && QStringView(query).sliced(at).startsWith(OrderBy, Qt::CaseInsensitive))
            found = at;
    }
    return found;
}

QString WithCollation(const QString& item, const schema::Dialect& dialect)
{
    // A column, perhaps with its table's name or alias in front, perhaps with its direction behind.
    static const QRegularExpression column(R"(^(\s*(?:\w+\.)?(\w+))(\s+(?:ASC|DESC))?\s*$)",
                                           QRegularExpression::CaseInsensitiveOption);
    const auto match = column.match(item);
    if (!match.hasMatch() || !schema::IsNameColumn(match.capturedView(2)))
        return item;
    return dialect.OrderedName(match.captured(1)) + match.captured(3);
}

} // namespace

QString WithNameCollation(const QString& query, const schema::Dialect& dialect)
{
    const qsizetype orderBy = OrderByAt(query);
    if (orderBy < 0)
        return query;
    const qsizetype listStart = orderBy + OrderBy.size();
    QStringList items = query.sliced(listStart).split(',');
    for (QString& item : items)
        item = WithCollation(item, dialect);
    return query.left(listStart) + items.join(',');
}

} // namespace tamvo
