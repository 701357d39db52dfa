#include "db/rows.h"

#include "db/database_error.h"

#include <QSqlQuery>

#include <stdexcept>

namespace tamvo {

const Value& Columns::Field(const Values& row, int position)
{
    if (position < 0 || position >= std::ssize(row))
        throw std::logic_error("a result was read at column " + std::to_string(position) + " of " +
                               std::to_string(row.size()));
    return row[position];
}

const Value& Columns::Field(const Values& row, const QString& name) const
{
    const int position = Position(name);
    if (position < 0)
        throw std::logic_error("a result has no column " + name.toStdString());
    return Field(row, position);
}

int Columns::Position(const QString& name) const
{
    auto known = mPositions.constFind(name);
    if (known == mPositions.constEnd())
        known = mPositions.insert(name, mRecord.indexOf(name));
    return *known;
}

void ReadEach(QSqlQuery& executed, const TakeRow& take)
{
    const auto close = qScopeGuard([&] { executed.finish(); });
    if (!executed.isSelect())
        return;
    const Columns columns(executed.record());
    const int count = columns.Count();
    // One row's values are read into the same place each time.
    Values values(count);
    const Row row(columns, values);
    while (executed.next()) {
        for (int position = 0; position < count; ++position)
            values[position].Take(executed.value(position));
        take(row);
    }
    if (executed.lastError().isValid())
        ThrowDatabaseError(*executed.driver(), executed.lastError());
}

Rows::Rows(QSqlQuery& executed) : mColumns(executed.record())
{
    ReadEach(executed, [this](const Row& row) { mUnread.push_back(row.Fields()); });
}

void Rows::MoveNext()
{
    if (!Eof())
        mUnread.pop_front();
}

const Values& Rows::Fields() const
{
    if (Eof())
        throw std::logic_error("a result was read past its last row");
    return mUnread.front();
}

} // namespace tamvo
