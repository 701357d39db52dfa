#pragma once

#include "schema/dialect.h"

/// How document lines move the stock and the fulfilled quantities of order lines.
namespace tamvo::schema {

inline constexpr const char* StockIsNotZero = "(HWKCLQTY <> 0 OR HWKCIQTY <> 0 OR HWKCOQTY <> 0 OR HWKCQTY <> 0)";

/// The statements that book the stored lines that meet `condition`; none for a table that moves nothing.
QStringList Post(const Dialect& sql, const Table& lines, const QString& condition);

/// The statements that undo `Post`.
QStringList Unpost(const Dialect& sql, const Table& lines, const QString& condition);

/// What a count line that is being inserted must add to the balance to make it the counted quantity.
QString FirstAdjustment(const Dialect& sql, const Table& lines);

/// The adjustment of a count line that is being updated, after its old one was undone. In the same place it changes
/// by as much as the counted quantity, so that what has moved since the count stays moved; elsewhere it counts anew.
QString ChangedAdjustment(const Dialect& sql, const Table& lines);

} // namespace tamvo::schema
