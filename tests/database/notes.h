#pragma once

#include "db/connection.h"
#include "db/value.h"
#include "session/session.h"
#include "support/checks.h"
#include "support/test_database.h"

#include <QString>

/// Writes documents straight through the stored procedures, over the records of `SeedBasicData`.
namespace tamvo::test::notes {

enum Kind { Receipt, PurchaseReturn, Delivery, SalesReturn, Transfer, Count, Scrap, SalesOrder, PurchaseOrder };

/// Each kind of document takes the values that it has a use for.
struct Line {
    double quantity = 1;
    int goods = 1;
    int warehouse = 1;
    int target = 2;
    double orderLine = 0;
    double bookQuantity = 0;
};

class Note {
public:
    /// Inserts the header, under a number of its own unless one is given.
    explicit Note(Kind kind, Connection& connection = *JxcDb::gConn, QString number = {});

    /// Returns the new line's identity.
    double Add(const Line& line) const;
    void Change(double lineNo, const Line& line) const;
    void Remove(double lineNo) const;
    void Delete() const;

private:
    Values Inputs(Values first, const Line& line) const;

    Kind mKind;
    Connection* mConnection;
    double mNo;
};

/// Every row of every table.
Table Everything();

} // namespace tamvo::test::notes
