#pragma once

#include "db/rows.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>
#include <unordered_map>
#include <vector>

namespace tamvo {

namespace schema {
class Dialect;
struct Procedure;
} // namespace schema

class RowReader;

/// How a connection reaches a server: PostgreSQL through its own client library, by its address and login, or any
/// server through an ODBC driver, by a connection string that says it all.
struct ServerAddress {
    QString odbc; ///< empty for PostgreSQL's own client library, which takes the fields below
    QString host;
    int port = -1; ///< the client library's own where none is given
    QString database;
    QString login;
    QString password;
};

/// An open connection to the embedded database or to a server. Callers write their queries for SQL Server; the
/// connection adapts them where another engine needs it.
class Connection {
public:
    enum class Kind { SqliteFile, PostgreSql, Odbc };

    /// The embedded database in the existing file at `path`.
    explicit Connection(const QString& path);
    explicit Connection(const ServerAddress& server);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Runs a statement with one value bound to each question mark.
    Rows Execute(const QString& sql, const Values& parameters = {});
    /// Runs a query and hands each row to `take` as it is read, keeping none: for large results that become records
    /// or grid rows at once. `take` must not run this same query; where it runs another on a connection that reads one
    /// result at a time, the rest of this one is read into memory first.
    void ReadEach(const QString& sql, const Values& parameters, const TakeRow& take);

    /// Calls a stored procedure and returns its outputs.
    Values Call(const QString& callText, const schema::Procedure& procedure, const Values& inputs);

    /// Whether a transaction is open, which is always a writer's, holding the writers' turn.
    bool InTransaction() const { return mInTransaction; }
    /// Inside a transaction, runs a statement that locks rows until the transaction ends, unless the transaction has
    /// run it already.
    void Lock(const QString& statement);

    /// What differs in the engine that the connection reaches.
    const schema::Dialect& Dialect() const;

    /// Sees each statement just before it is sent: its text as the database gets it, and the values bound to it, where
    /// a call binds its outputs after its inputs as the room that the driver writes them into. The benchmark sends the
    /// same statements again past the program, to learn what the program adds to them.
    using Watch = std::function<void(const QString& sql, const QVariantList& values)>;
    void SetWatch(Watch watch) { mWatch = std::move(watch); }

private:
    friend class Transaction;

    void Begin();
    void Commit();
    void Rollback() noexcept;
    void LeaveTurn();

    void Open();
    void Close();
    bool IsEmbedded() const { return mKind == Kind::SqliteFile; }
    /// Before a statement is sent to a server: PostgreSQL's client reads one result at a time, and so does SQL Server's
    /// ODBC driver, and another statement would throw away, or be refused for, the rows of one that `ReadEach` has not
    /// handed out yet.
    void BeforeSending();
    QString Adapted(const QString& sql) const;
    QSqlQuery NewStatement() const;
    QSqlQuery RunOnce(const QString& sql);
    QSqlQuery& Prepared(const QString& sql, const Values& parameters);
    void Run(const QString& sql, QSqlQuery& prepared);
    Rows Query(const QString& sql, const Values& parameters);
    QSqlQuery& Executed(const QString& sql, const Values& parameters);
    Values CallEmbedded(const schema::Procedure& procedure, const Values& inputs);
    Values CallPostgreSql(const schema::Procedure& procedure, const Values& inputs);
    Values CallOdbc(const QString& callText, const schema::Procedure& procedure, const Values& inputs);

    Kind mKind;
    QSqlDatabase mDatabase;
    std::unordered_map<QString, QSqlQuery> mPrepared;
    bool mInTransaction = false;
    QSet<QString> mLocks;             ///< that the transaction has run
    std::vector<RowReader*> mReading; ///< by `ReadEach`, innermost last
    Watch mWatch;
};

/// A database of Qt SQL under the connection name `name` that reaches the server as a `Connection` does once it is
/// opened, for whatever connects past one.
QSqlDatabase AddServerDatabase(const ServerAddress& server, const QString& name);

/// Removes the log that PostgreSQL's ODBC driver writes for this process in the temporary folder whenever a connection
/// through it closes. A connection removes it by itself; whatever connects through that driver past a `Connection`
/// calls this once it is closed.
void RemoveTheDriversLog();

} // namespace tamvo
