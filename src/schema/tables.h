#pragma once

#include <QString>

#include <vector>

/// The database, described once. The embedded database and both server scripts are made from this description.
namespace tamvo::schema {

enum class Type {
    Flag,     ///< a 16-bit integer
    Identity, ///< a positive whole number, which travels as a double
    Number,   ///< a double, stored rounded to six decimals
    Figure,   ///< a quantity that the database adds up, exact to six decimals
    Text,     ///< text of any length, compared without regard to letter case
    Key,      ///< text that is unique in its table, likewise compared
};

/// What a column means to the procedures.
enum class Role {
    // Given to the insert and to the update.
    Value,
    Reference,  ///< a master record, which cannot be deleted while this row exists
    Goods,      ///< the reference to a line's goods
    Quantity,   ///< how much stock a line moves
    Price,      ///< a line's unit price
    Book,       ///< the balance that a count line replaced, which the database fills in
    BookAmount, ///< the book quantity's value at the line's price, likewise
    Counted,    ///< the balance that a count line sets

    // Given to the insert only.
    Kind,      ///< 1 or 2; a document of kind 2 is a return, whose lines move the other way
    Header,    ///< a line's document, with which it is deleted
    OrderLine, ///< the order line that a line fulfils, or 0

    // Kept by the database.
    Fulfilled,  ///< how much of an order line was delivered or received
    Adjustment, ///< how much stock a count line moved
    Stock,      ///< a figure of the stock table

    // Kept by the database and returned by the insert.
    EntryDate,
    EntryTime,
    Identity,
};

struct Column {
    QString name;
    Type type;
    Role role = Role::Value;
    QString refersTo;         ///< the table whose identity the column holds
    QString duplicateRefusal; ///< of a key
    int flow = 0;             ///< of a line's warehouse: +1 when the goods go into it, -1 when they come out
    bool isName = false;      ///< a name that people read, which lists order by its pinyin

    bool IsUpdated() const { return role <= Role::Counted; }
    bool IsInserted() const { return role <= Role::OrderLine; }
    bool IsReturned() const { return role >= Role::EntryDate; }
    bool IsForeignKey() const { return !refersTo.isEmpty() && role != Role::OrderLine; }
};

/// The columns stand in the order of the procedures' parameters.
struct Table {
    QString name;
    std::vector<Column> columns;

    /// The first column of the role; null if there is none.
    const Column* Find(Role role) const;
    /// The first column of a role that the table must have. A table without one is a slip in its description, and
    /// raises an internal fault.
    const Column& Need(Role role) const;
    const Column& Identity() const { return columns.back(); }
    bool IsStock() const { return Find(Role::Stock) != nullptr; }
};

/// Every table, each after the tables that it refers to.
const std::vector<Table>& Tables();

/// A table that the description holds. Another name is a slip in the description, and raises an internal fault.
const Table& TableNamed(const QString& name);

/// Whether a column of that name, in any table and in any letter case, holds names.
bool IsNameColumn(QStringView column);

} // namespace tamvo::schema
