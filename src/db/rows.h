#pragma once

#include "db/value.h"

#include <QHash>
#include <QSqlRecord>

#include <deque>

class QSqlQuery;

namespace tamvo {

/// The result of a query, standing on its first row and read front to back once. It is a snapshot: it keeps nothing
/// open in the database, so the connection is free for the next statement.
class Rows {
public:
    explicit Rows(QSqlQuery& executed);

    bool Eof() const { return mUnread.empty(); }
    void MoveNext();

    /// A column by its position, counted from 0.
    Value Field(int position) const;
    /// A column by its name, without regard to letter case.
    Value Field(const QString& name) const;
    /// The whole row, in the order of the select list.
    const Values& Fields() const;

private:
    QSqlRecord mColumns;
    std::deque<Values> mUnread;
    mutable QHash<QString, int> mPositions;
};

} // namespace tamvo
