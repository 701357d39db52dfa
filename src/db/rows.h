#pragma once

#include "db/value.h"

#include <QHash>
#include <QSqlRecord>

#include <deque>
#include <functional>

class QSqlQuery;

namespace tamvo {

/// The columns of a result, by position or by name.
class Columns {
public:
    explicit Columns(const QSqlRecord& record) : mRecord(record) {}

    int Count() const { return mRecord.count(); }
    /// A column of `row` by its position, counted from 0.
    static const Value& Field(const Values& row, int position);
    /// A column of `row` by its name, without regard to letter case.
    const Value& Field(const Values& row, const QString& name) const;
    /// A column's position by its name, without regard to letter case; -1 if the result has none.
    int Position(const QString& name) const;

private:
    QSqlRecord mRecord;
    mutable QHash<QString, int> mPositions;
};

/// The row of a result that is being read, for a result that is used row by row and never held whole.
class Row {
public:
    Row(const Columns& columns, const Values& values) : mColumns(columns), mValues(values) {}

    // Each value stays until the next row is read.
    const Value& Field(int position) const { return Columns::Field(mValues, position); }
    const Value& Field(const QString& name) const { return mColumns.Field(mValues, name); }
    int Position(const QString& name) const { return mColumns.Position(name); }
    const Values& Fields() const { return mValues; }

private:
    const Columns& mColumns;
    const Values& mValues;
};

using TakeRow = std::function<void(const Row&)>;

/// Reads the rows of an executed statement in order, one at a time, and finishes the statement once they are read.
class RowReader {
public:
    explicit RowReader(QSqlQuery& executed);
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;
    ~RowReader();

    /// Stands on the next row; false after the last.
    bool Next();
    const Row& Current() const { return mRow; }
    /// Reads the rows that are left into memory and finishes the statement, so that the connection is free for
    /// another; `Next` goes on with them.
    void ReadAhead();

private:
    void Finish();

    QSqlQuery* mStatement; ///< null once every row is read or read ahead
    Columns mColumns;
    Values mValues; ///< the current row, read into the same place each time
    Row mRow;
    std::deque<Values> mAhead;
};

/// Reads the rows of an executed statement in order and hands each to `take` as it comes, then finishes the statement.
void ReadEach(QSqlQuery& executed, const TakeRow& take);

/// The result of a query, standing on its first row and read front to back once. It is a snapshot: it keeps nothing
/// open in the database, so the connection is free for the next statement.
class Rows {
public:
    explicit Rows(QSqlQuery& executed);

    bool Eof() const { return mUnread.empty(); }
    void MoveNext();

    /// A column by its position, counted from 0. The value stays until MoveNext.
    const Value& Field(int position) const { return Columns::Field(Fields(), position); }
    /// A column by its name, without regard to letter case. The value stays until MoveNext.
    const Value& Field(const QString& name) const { return mColumns.Field(Fields(), name); }
    /// The whole row, in the order of the select list.
    const Values& Fields() const;

private:
    Columns mColumns;
    std::deque<Values> mUnread;
};

} // namespace tamvo
