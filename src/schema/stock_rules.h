#pragma once

#include "schema/dialect.h"

/// How document lines move the stock and the fulfilled quantities of order lines.
namespace tamvo::schema {

inline constexpr const char* StockIsNotZero = "(HWKCLQTY <> 0 OR HWKCIQTY <> 0 OR HWKCOQTY <> 0 OR HWKCQTY <> 0)";

/// The statements that book the stored lines that meet `condition`; none for a table that moves nothing.
QStringList Post(const Dialect& sql, const Table& lines, const QString& condition);

/// The statements that undo `Post`.
QStringList Unpost(const Dialect& sql, const Table& lines, const QString& condition);

/// What the database itself stores in a count line's book quantity, book amount or adjustment (by `role`) when the
/// line is inserted or updated. The book quantity is the balance that the line replaced when it was booked: on insert,
/// and on an update that moves it to other goods or another warehouse. An update in the same place keeps it and
/// changes the adjustment by as much as the counted quantity, so that what has moved since the count stays moved. So
/// counted minus book is what the line moved.
QString CountFigure(const Dialect& sql, const Table& lines, Role role, Procedure::Action action);

} // namespace tamvo::schema
