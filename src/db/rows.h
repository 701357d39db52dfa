#pragma once

#include "db/value.h"

#include <QHash>

#include <memory>

class QSqlQuery;

namespace tamvo {

/// The result of a query, standing on its first row and read front to back once. It closes when it goes out of scope.
class Rows {
public:
    explicit Rows(std::shared_ptr<QSqlQuery> executed);
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows();

    bool Eof() const { return mEof; }
    void MoveNext();

    /// A column by its position, counted from 0.
    Value Field(int position) const;
    /// A column by its name, without regard to letter case.
    Value Field(const QString& name) const;
    /// The whole row, in the order of the select list.
    Values Fields() const;

private:
    std::shared_ptr<QSqlQuery> mQuery;
    int mColumnCount;
    mutable QHash<QString, int> mPositions;
    bool mEof = false;
};

} // namespace tamvo
