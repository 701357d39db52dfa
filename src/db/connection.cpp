#include "db/connection.h"

#include "db/database_error.h"
#include "db/name_order.h"
#include "db/pinyin_collation.h"
#include "db/select_aliases.h"
#include "db/server_database.h"
#include "db/transaction.h"
#include "schema/dialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QUuid>

#include <optional>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace tamvo {
namespace {

// The same category as the windows' own report of a fault.
Q_LOGGING_CATEGORY(faults, "tamvo.fault")

/// A driver may end a text at a null character without a word, and so store or find another text.
const QVariant& Whole(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString && value.toString().contains(QChar::Null))
        throw AppError("文字中含有无效字符！");
    return value;
}

} // namespace

/// PostgreSQL's ODBC driver takes its logging outside a connection from its own entry in the system's list of drivers,
/// under its own name whatever the connection string calls it, and the connection string cannot turn it off. Debian's
/// entry turns it on, so closing a connection writes a line to psqlodbc_<program>_<account><process>.log in /tmp,
/// readable by all, or to psqlodbc_<account><process>.log when the driver has not found the program's name. Nothing
/// else is written there while a connection is open, so the file is removed once it is closed.
void RemoveTheDriversLog()
{
#ifdef Q_OS_UNIX
    const passwd* account = getpwuid(geteuid());
    if (account == nullptr)
        return;
    const QString ending =
        QString("_%1%2.log").arg(QString::fromLocal8Bit(account->pw_name)).arg(QCoreApplication::applicationPid());
    const QDir temporary("/tmp");
    const QStringList names{"psqlodbc_*" + ending, "psqlodbc" + ending, "mylog_*" + ending, "mylog" + ending};
    for (const QFileInfo& log : temporary.entryInfoList(names, QDir::Files)) {
        if (log.ownerId() == geteuid())
            QFile::remove(log.filePath());
    }
#endif
}

Connection::Connection(const QString& path)
    : mKind(Kind::SqliteFile), mDatabase(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString()))
{
    mDatabase.setDatabaseName(path);
    mDatabase.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(schema::SecondsToWaitForTurn * 1000));
    Open();
    AddPinyinCollation(mDatabase);
}

QSqlDatabase AddServerDatabase(const ServerAddress& server, const QString& name)
{
    if (!server.odbc.isEmpty()) {
        QSqlDatabase database = QSqlDatabase::addDatabase("QODBC", name);
        database.setDatabaseName(server.odbc);
        return database;
    }
    QSqlDatabase database = QSqlDatabase::addDatabase("QPSQL", name);
    // Each value goes to the client library quoted, whatever it holds.
    database.setHostName(server.host);
    database.setPort(server.port);
    database.setDatabaseName(server.database);
    database.setUserName(server.login);
    database.setPassword(server.password);
    // Without a timeout the client would wait for ever on a host that takes the connection and never answers. The
    // client writes each of the server's notices and warnings to standard error, where a failure that the program
    // reports would come with a second line of the server's.
    database.setConnectOptions(
        QString("connect_timeout=%1 options='-c client_min_messages=error'").arg(SecondsToConnect));
    return database;
}

Connection::Connection(const ServerAddress& server)
    : mKind(server.odbc.isEmpty() ? Kind::PostgreSql : Kind::Odbc),
      mDatabase(AddServerDatabase(server, QUuid::createUuid().toString()))
{
    Open();
}

Connection::~Connection()
{
    Close();
}

void Connection::Open()
{
    if (mDatabase.open())
        return;
    const QString text = DatabaseText(*mDatabase.driver(), mDatabase.lastError());
    Close();
    throw AppError(text);
}

void Connection::Close()
{
    const QString name = mDatabase.connectionName();
    // The driver goes first: PostgreSQL's client would let go of each prepared statement on its own, which the session
    // does as it ends, and warn where the server has gone.
    const auto prepared = std::move(mPrepared);
    mPrepared.clear();
    mDatabase = {};
    QSqlDatabase::removeDatabase(name);
    if (mKind == Kind::Odbc)
        RemoveTheDriversLog();
}

void Connection::BeforeSending()
{
    if (mKind == Kind::SqliteFile)
        return;
    // Qt would warn of each statement sent where the client has closed the connection, on finding the server gone.
    if (mKind == Kind::PostgreSql && !mDatabase.isOpen())
        throw AppError(LostServer);
    for (RowReader* reader : mReading)
        reader->ReadAhead();
}

Rows Connection::Execute(const QString& sql, const Values& parameters)
{
    if (!parameters.empty())
        return Query(sql, parameters);
    QSqlQuery statement = RunOnce(sql);
    return Rows(statement);
}

void Connection::ReadEach(const QString& sql, const Values& parameters, const TakeRow& take)
{
    std::optional<QSqlQuery> once;
    RowReader reader(parameters.empty() ? once.emplace(RunOnce(sql)) : Executed(sql, parameters));
    mReading.push_back(&reader);
    const auto done = qScopeGuard([&] { std::erase(mReading, &reader); });
    while (reader.Next())
        take(reader.Current());
}

QSqlQuery Connection::RunOnce(const QString& sql)
{
    // A text without parameters may hold an identity, so it is not worth keeping prepared.
    QSqlQuery statement = NewStatement();
    const QString adapted = Adapted(sql);
    BeforeSending();
    if (mWatch)
        mWatch(adapted, {});
    if (!statement.exec(adapted))
        ThrowDatabaseError(*mDatabase.driver(), statement.lastError());
    return statement;
}

Values Connection::Call(const QString& callText, const schema::Procedure& procedure, const Values& inputs)
{
    switch (mKind) {
    case Kind::SqliteFile:
        return CallEmbedded(procedure, inputs);
    case Kind::PostgreSql:
        return CallPostgreSql(procedure, inputs);
    default:
        return CallOdbc(callText, procedure, inputs);
    }
}

Values Connection::CallEmbedded(const schema::Procedure& procedure, const Values& inputs)
{
    std::optional<Transaction> own;
    if (!mInTransaction)
        own.emplace(*this);

    Execute(schema::SqliteCall(procedure), inputs);
    Values outputs;
    if (!procedure.outputs.empty())
        outputs = Query(schema::SqliteOutputs(procedure), {}).Fields();

    if (own)
        own->Commit();
    return outputs;
}

Values Connection::CallPostgreSql(const schema::Procedure& procedure, const Values& inputs)
{
    Rows outputs = Query(schema::PostgreSqlCall(procedure), inputs);
    return procedure.outputs.empty() ? Values() : outputs.Fields();
}

Values Connection::CallOdbc(const QString& callText, const schema::Procedure& procedure, const Values& inputs)
{
    QSqlQuery& statement = Prepared(callText, inputs);
    const int firstOutput = static_cast<int>(inputs.size());
    int position = firstOutput;
    for (const schema::Column& output : procedure.outputs) {
        // The driver writes a text output into the string that it is given, which must be long enough.
        const QVariant room = output.type == schema::Type::Text ? QVariant(QString(32, ' ')) : QVariant(0.0);
        statement.bindValue(position++, room, QSql::Out);
    }
    Run(callText, statement);

    Values outputs;
    for (int output = firstOutput; output < position; ++output)
        outputs.emplace_back(statement.boundValue(output));
    statement.finish();
    return outputs;
}

void Connection::Lock(const QString& statement)
{
    if (!mInTransaction)
        throw std::logic_error("rows were to be locked outside a transaction");
    if (mLocks.contains(statement))
        return;
    Execute(statement);
    mLocks.insert(statement);
}

void Connection::Begin()
{
    if (mInTransaction)
        throw std::logic_error("a transaction was begun inside another");
    // IMMEDIATE takes the write lock at once, so that writers queue instead of failing half-way.
    if (IsEmbedded()) {
        Execute("BEGIN IMMEDIATE");
    } else {
        BeforeSending();
        if (!mDatabase.transaction())
            ThrowDatabaseError(*mDatabase.driver(), mDatabase.lastError());
        auto giveUp = qScopeGuard([this] { Rollback(); });
        Execute(Dialect().TakeTurn());
        giveUp.dismiss();
    }
    mLocks.clear();
    mInTransaction = true;
}

void Connection::Commit()
{
    if (IsEmbedded()) {
        Execute("COMMIT");
    } else {
        Execute("SELECT 1"); // a driver that knows its server has gone would report the commit as done
        if (!mDatabase.commit())
            ThrowDatabaseError(*mDatabase.driver(), mDatabase.lastError());
    }
    mInTransaction = false;
    LeaveTurn();
}

void Connection::Rollback() noexcept
{
    // A rollback fails only when the transaction or the connection is gone already, and that has been reported. A
    // connection that the client has closed has nothing to roll back.
    if (mDatabase.isOpen()) {
        try {
            BeforeSending();
        } catch (const std::exception& error) {
            qCWarning(faults).noquote() << "the rows being read were lost to a rollback:" << error.what();
        }
        mDatabase.rollback();
    }
    mInTransaction = false;
    try {
        LeaveTurn();
    } catch (const std::exception& error) {
        qCWarning(faults).noquote() << "the session's settings were not set back after a rollback:" << error.what();
    }
}

void Connection::LeaveTurn()
{
    if (const QString leave = IsEmbedded() ? QString() : Dialect().LeaveTurn(); !leave.isEmpty())
        Execute(leave);
}

const schema::Dialect& Connection::Dialect() const
{
    switch (mDatabase.driver()->dbmsType()) {
    case QSqlDriver::SQLite:
        return schema::Sqlite();
    case QSqlDriver::MSSqlServer:
        return schema::SqlServer();
    default: // the only other server that the program is made for
        return schema::PostgreSql();
    }
}

QString Connection::Adapted(const QString& sql) const
{
    const schema::Dialect& dialect = Dialect();
    const QString aliased = &dialect == &schema::SqlServer() ? sql : WithStandardAliases(sql);
    return WithNameCollation(aliased, dialect);
}

QSqlQuery Connection::NewStatement() const
{
    QSqlQuery statement(mDatabase);
    statement.setForwardOnly(true);
    return statement;
}

QSqlQuery& Connection::Prepared(const QString& sql, const Values& parameters)
{
    auto kept = mPrepared.find(sql);
    if (kept == mPrepared.end()) {
        BeforeSending();
        QSqlQuery fresh = NewStatement();
        if (!fresh.prepare(Adapted(sql)))
            ThrowDatabaseError(*mDatabase.driver(), fresh.lastError());
        kept = mPrepared.emplace(sql, std::move(fresh)).first;
    }
    int position = 0;
    for (const Value& parameter : parameters)
        kept->second.bindValue(position++, Whole(parameter.Variant()));
    return kept->second;
}

void Connection::Run(const QString& sql, QSqlQuery& prepared)
{
    if (mWatch)
        mWatch(prepared.lastQuery(), prepared.boundValues());
    BeforeSending();
    if (prepared.exec())
        return;
    const QSqlError error = prepared.lastError();
    // PostgreSQL keeps a statement prepared whatever becomes of one run, and would refuse to let it go inside the
    // transaction that the error has ended.
    if (mKind != Kind::PostgreSql)
        mPrepared.erase(sql);
    ThrowDatabaseError(*mDatabase.driver(), error);
}

QSqlQuery& Connection::Executed(const QString& sql, const Values& parameters)
{
    QSqlQuery& statement = Prepared(sql, parameters);
    Run(sql, statement);
    return statement;
}

Rows Connection::Query(const QString& sql, const Values& parameters)
{
    return Rows(Executed(sql, parameters));
}

} // namespace tamvo
