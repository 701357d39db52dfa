#include "db/rows.h"

#include "db/database_error.h"

#include <QSqlQuery>

namespace tamvo {
namespace {

constexpr const char* NoSuchValue = "查询结果中没有所需的数据！";

} // namespace

Rows::Rows(QSqlQuery& executed) : mColumns(executed.record())
{
    const auto close = qScopeGuard([&] { executed.finish(); });
    if (!executed.isSelect())
        return;
    const int columnCount = mColumns.count();
    while (executed.next()) {
        Values& row = mUnread.emplace_back();
        row.reserve(columnCount);
        for (int position = 0; position < columnCount; ++position)
            row.emplace_back(executed.value(position));
    }
    if (executed.lastError().isValid())
        throw DatabaseError(*executed.driver(), executed.lastError());
}

void Rows::MoveNext()
{
    if (!Eof())
        mUnread.pop_front();
}

Value Rows::Field(int position) const
{
    if (position < 0 || position >= std::ssize(Fields()))
        throw AppError(NoSuchValue);
    return Fields()[position];
}

Value Rows::Field(const QString& name) const
{
    auto known = mPositions.constFind(name);
    if (known == mPositions.constEnd())
        known = mPositions.insert(name, mColumns.indexOf(name));
    return Field(*known);
}

const Values& Rows::Fields() const
{
    if (Eof())
        throw AppError(NoSuchValue);
    return mUnread.front();
}

} // namespace tamvo
