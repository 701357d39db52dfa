/*
 * Reads the result of an executed statement row by row or whole. RowReader refills one row buffer
 * from the statement, or from a queue once the rest was read ahead. ReadEach drives it with a
 * callback, through which Rows copies the result into its own queue. When the rows run out, the
 * statement is finished and a read error is thrown.
 */
#include "db/rows.h"

#include "db/database_error.h"

#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>
#include <utility>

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
    // A name that is not found is remembered too, as -1, so each spelling is looked up in the
    // record once.
    auto known = mPositions.constFind(name);
    if (known == mPositions.constEnd())
        known = mPositions.insert(name, mRecord.indexOf(name));
    return *known;
}

RowReader::RowReader(QSqlQuery& executed)
    : mStatement(executed.isSelect() ? &executed : nullptr), mColumns(executed.record()), mValues(mColumns.Count()),
      mRow(mColumns, mValues)
{
    // Without rows to read, the statement is finished at once and Next returns false.
    if (!mStatement)
        executed.finish();
}

RowReader::~RowReader()
{
    // Still set only if reading stopped early, as when `take` throws.
    if (mStatement)
        mStatement->finish();
}

bool RowReader::Next()
{
    if (!mStatement) {
        if (mAhead.empty())
            return false;
        // Swapping the contents keeps mValues itself in place, since mRow refers to it.
        mValues.swap(mAhead.front());
        mAhead.pop_front();
        return true;
    }
    if (!mStatement->next()) {
        Finish();
        return false;
    }
    for (int position = 0; position < std::ssize(mValues); ++position)
        mValues[position].Take(mStatement->value(position));
    return true;
}

void RowReader::ReadAhead()
{
    if (!mStatement)
        return;
    const int count = static_cast<int>(mValues.size());
    while (mStatement->next()) {
        Values& values = mAhead.emplace_back(count);
        for (int position = 0; position < count; ++position)
            values[position].Take(mStatement->value(position));
    }
    Finish();
}

void RowReader::Finish()
{
    // Cleared first, so that the destructor does not finish the statement again if this throws.
    QSqlQuery& statement = *std::exchange(mStatement, nullptr);
    // Taken before finish() clears it.
    const QSqlError error = statement.lastError();
    statement.finish();
    if (error.isValid())
        ThrowDatabaseError(*statement.driver(), error);
}

void ReadEach(QSqlQuery& executed, const TakeRow& take)
{
    RowReader reader(executed);
    while (reader.Next())
        take(reader.Current());
}

Rows::Rows(QSqlQuery& executed) : mColumns(executed.record())
{
    // Copied, since the reader reuses its row for the next one.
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
