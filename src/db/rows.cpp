#include "db/rows.h"

#include "db/database_error.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tamvo {

Rows::Rows(std::shared_ptr<QSqlQuery> executed) : mQuery(std::move(executed)), mColumnCount(mQuery->record().count())
{
    if (mQuery->isSelect())
        MoveNext();
    else
        mEof = true;
}

Rows::~Rows()
{
    mQuery->finish();
}

void Rows::MoveNext()
{
    mEof = !mQuery->next();
    if (mEof && mQuery->lastError().isValid())
        throw DatabaseError(*mQuery->driver(), mQuery->lastError());
}

Value Rows::Field(int position) const
{
    if (mEof || position < 0 || position >= mColumnCount)
        throw AppError("查询结果中没有所需的数据！");
    return Value(mQuery->value(position));
}

Value Rows::Field(const QString& name) const
{
    auto known = mPositions.constFind(name);
    if (known == mPositions.constEnd())
        known = mPositions.insert(name, mQuery->record().indexOf(name));
    return Field(*known);
}

Values Rows::Fields() const
{
    Values row;
    row.reserve(mColumnCount);
    for (int position = 0; position < mColumnCount; ++position)
        row.push_back(Field(position));
    return row;
}

} // namespace tamvo
