#pragma once

#include "db/connection.h"
#include "db/value.h"
#include "schema/procedures.h"
#include "session/session.h"
#include "support/checks.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

namespace tamvo::test {

enum class Engine { Embedded, PostgreSql };

/// Empty configuration and data folders, which are the user's for this process and for those that it starts.
class TestHome {
public:
    TestHome();

    QString SettingsPath() const { return mFolder.filePath("config/Tamvo/tamvo.ini"); }
    QString EmbeddedPath() const { return mFolder.filePath("data/Tamvo/ERP002.db"); }
    /// Writes the settings file, private to the user.
    void WriteSettings(const QByteArray& text) const;

private:
    QTemporaryDir mFolder;
};

/// What the name of every database and login that the tests make on a server begins with, by which they are known
/// where a test process that crashed has left them.
inline constexpr const char* ServerNamePrefix = "tamvotest_";

/// The beginning of names of databases and logins on the test server that no other test takes. What bears it is
/// dropped when it goes, also when the test fails, from the test server of that moment; a failure to drop it fails the
/// test.
class ServerNames {
public:
    ServerNames();
    ~ServerNames();
    ServerNames(const ServerNames&) = delete;
    ServerNames& operator=(const ServerNames&) = delete;

    const QString& Stem() const { return mStem; }

private:
    QString mStem;
};

/// One of the procedures' own refusals, which can meet any statement: the text that `TestDatabase::Break` raises.
inline constexpr const char* InjectedRefusal = schema::BusyRefusal;

/// An empty database that the settings name and the session has open. On PostgreSQL it is set up by the build's script
/// and belongs to a login that is no superuser, both named by a stem of `ServerNames`, so that every database and login
/// whose name begins with the database's own is dropped with it.
class TestDatabase : public TestHome {
public:
    explicit TestDatabase(Engine engine = Engine::Embedded);
    ~TestDatabase();

    /// Another workstation's connection.
    std::unique_ptr<Connection> Connect() const;

    /// Makes the database refuse, with `InjectedRefusal`, each `event` such as "INSERT ON XSFHDREC" that meets a
    /// condition such as "NEW.XSFHDQTY = 7", until `Repair` is called.
    void Break(const QString& event, const QString& condition = "TRUE");
    /// The same, except that the statement succeeds and the commit fails.
    void BreakCommit(const QString& event);
    void Repair();

private:
    Engine mEngine;
    std::optional<ServerNames> mServer;
};

/// The driver that the settings of a test server name: PostgreSQL's own client library, or, where the environment names
/// PostgreSQL's ODBC driver in TAMVO_TEST_PSQLODBC, that driver under a name of its own, as the way to SQL Server goes.
QString ServerDriver();

/// Runs psql on the test server, stopping at the first error, and returns what it printed, or raises that if it fails.
QString Psql(const QString& login, const QString& database, const QStringList& arguments);

/// Runs the build's PostgreSQL script as the database's owner.
void RunServerScript(const QString& owner, const QString& database);

/// Runs a statement in the session and returns its rows as texts.
Table Sql(const QString& sql, const Values& parameters = {});

/// Calls a stored procedure by its name and returns the new identity, or 0 if it is no insert.
double Call(const QString& procedure, const Values& inputs, Connection& connection = *JxcDb::gConn);

/// Goods A1 螺栓 个, A2 螺母 个 and B1 钢板 张; warehouses 原料库 and 成品库; customers K1 and K10, suppliers G1 and
/// G2; count reasons 盘点误差 and 自然损耗; scrap reasons 破损 and 过期. The identities count from 1 in this order.
void SeedBasicData();

/// Received, issued and balance of one stock row, such as "10 3 7"; "0 0 0" where there is none.
QString Stock(const QString& warehouse, const QString& goodsCode);

/// A fixture whose tests run once on each database. Each suite derives from it and is named in ON_BOTH_DATABASES.
class OnBothDatabases : public testing::TestWithParam<Engine> {
protected:
    TestDatabase database{GetParam()};
};

inline void PrintTo(Engine engine, std::ostream* out)
{
    *out << (engine == Engine::Embedded ? "Embedded" : "PostgreSql");
}

/// Each database, for a suite that runs on both.
inline auto BothEngines()
{
    return testing::Values(Engine::Embedded, Engine::PostgreSql);
}

#define ON_BOTH_DATABASES(suite) INSTANTIATE_TEST_SUITE_P(, suite, BothEngines(), testing::PrintToStringParamName())

} // namespace tamvo::test
