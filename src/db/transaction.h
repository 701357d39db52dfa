#pragma once

#include "db/connection.h"

namespace tamvo {

/// A transaction, one level deep. It commits when told to and otherwise rolls back.
class Transaction {
public:
    explicit Transaction(Connection& connection) : mConnection(connection) { mConnection.Begin(); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    ~Transaction()
    {
        if (!mCommitted)
            mConnection.Rollback();
    }

    void Commit()
    {
        mConnection.Commit();
        mCommitted = true;
    }

private:
    Connection& mConnection;
    bool mCommitted = false;
};

} // namespace tamvo
