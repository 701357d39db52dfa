/*
 * Gives a test a database of its own, embedded or on PostgreSQL, and short ways to run SQL and
 * procedures in the session. TestHome first points the configuration and data folders at a
 * temporary one; TestDatabase then creates the server's role and database if needed, writes the
 * settings that name them, and opens the session. Teardown runs the other way: the session closes,
 * ServerNames drops what bears its stem, and the folder goes last. Sql and Call by default use the
 * session's connection, so they need it open.
 */
#include "support/test_database.h"

#include "base/app_error.h"
#include "db/command.h"
#include "db/embedded_database.h"
#include "db/rows.h"
#include "schema/procedures.h"
#include "session/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtGlobal>

#include <iterator>

namespace tamvo::test {
namespace {

// Holds characters that have a meaning in connection strings and INI files. It goes unescaped into
// an SQL literal in TestDatabase, so it must not contain a single quote.
constexpr const char* Password = "p;a}s,s#";

/// `Psql`, with `input` on its standard input.
QString RunPsql(const QString& login, const QString& database, const QStringList& arguments, const QByteArray& input)
{
    // psql reads PGPORT itself, which is why no port is among its arguments.
    if (qEnvironmentVariableIsEmpty("PGPORT"))
        throw AppError("There is no test server. Run the tests with scripts/test.");
    QProcess psql;
    // Error output is merged into the normal output, so that the AppError below carries psql's own
    // message.
    psql.setProcessChannelMode(QProcess::MergedChannels);
    // As a connection string, which takes any name of a database.
    const QString target = "dbname='" + QString(database).replace('\\', "\\\\").replace('\'', "\\'") + '\'';
    // -X skips the user's psqlrc and -w fails instead of waiting for a password. ON_ERROR_STOP
    // makes a failed statement in a script end psql with a nonzero exit code, on which the check
    // below relies.
    psql.start("psql",
               QStringList{"-X", "-q", "-w", "-v", "ON_ERROR_STOP=1", "-h", "127.0.0.1", "-U", login, "-d", target} +
                   arguments);
    psql.write(input);
    // Tells psql that its input has ended; otherwise it would wait for more, and the wait below
    // has no time limit.
    psql.closeWriteChannel();
    if (!psql.waitForFinished(-1) || psql.exitCode() != 0)
        throw AppError("psql failed: " + QString::fromUtf8(psql.readAll()));
    return QString::fromUtf8(psql.readAll());
}

/// Neither of the two names that PostgreSQL's ODBC driver has in the system's list, which mean its own client library.
constexpr const char* OdbcEntry = "PostgreSQL through ODBC";

/// The tests' own list of ODBC drivers, which gives PostgreSQL's ODBC driver `library` as `OdbcEntry`, for this process
/// and those that it starts. The driver manager reads where its list is before the first connection. The entry logs as
/// Debian's does, so that the connections' removing of that log is tested too.
class OdbcDrivers {
public:
    explicit OdbcDrivers(const QString& library)
    {
        QFile list(mFolder.filePath("odbcinst.ini"));
        const QByteArray entry = QString("[%1]\nDriver=%2\nDebug=0\nCommLog=1\n").arg(OdbcEntry, library).toUtf8();
        if (!mFolder.isValid() || !list.open(QIODevice::WriteOnly) || list.write(entry) != entry.size())
            throw AppError("The tests' list of ODBC drivers cannot be written: " + list.errorString());
        // The variable names the folder that holds odbcinst.ini, not the file itself.
        qputenv("ODBCSYSINI", mFolder.path().toLocal8Bit());
    }

private:
    // Deleted together with this object, so the object has to live as long as connections may need
    // the list.
    QTemporaryDir mFolder;
};

} // namespace

QString ServerDriver()
{
    const QString library = qEnvironmentVariable("TAMVO_TEST_PSQLODBC");
    if (library.isEmpty())
        return "PostgreSQL Unicode";
    // Static, so the list is written on the first call and stays until the process ends.
    static const OdbcDrivers drivers(library);
    return OdbcEntry;
}

// Id128 gives 32 hexadecimal digits without braces or hyphens, so the stem can stand unquoted in
// SQL. With the prefix it has 42 characters, within PostgreSQL's limit of 63 for a name.
ServerNames::ServerNames() : mStem(ServerNamePrefix + QUuid::createUuid().toString(QUuid::Id128)) {}

ServerNames::~ServerNames()
{
    if (qEnvironmentVariableIsEmpty("PGPORT"))
        return; // nothing was made without a server
    // The databases first, which may belong to the logins. WITH (FORCE) ends the connections that are left, such as
    // those of a program that a failed test did not close.
    try {
        // The script goes through standard input because -c neither fills in :'stem' nor takes
        // \gexec beside SQL. \gexec runs each row of the result as a statement of its own.
        // starts_with is used because the prefix's underscore would be a wildcard in LIKE.
        RunPsql("postgres", "postgres", {"-v", "stem=" + mStem},
                "SELECT format('DROP DATABASE %I WITH (FORCE)', datname) FROM pg_database\n"
                "    WHERE starts_with(datname, :'stem') \\gexec\n"
                "SELECT format('DROP ROLE %I', rolname) FROM pg_roles WHERE starts_with(rolname, :'stem') \\gexec\n");
    } catch (const AppError& error) {
        // An exception must not leave a destructor, so the failure is reported to the test
        // instead.
        ADD_FAILURE() << "what the test made on the server was not dropped: " << error.what();
    }
}

TestHome::TestHome()
{
    // SettingsPath and EmbeddedPath spell out the same folder names, "config" and "data", and must
    // change along with these.
    qputenv("XDG_CONFIG_HOME", mFolder.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", mFolder.filePath("data").toLocal8Bit());
}

void TestHome::WriteSettings(const QByteArray& text) const
{
    // The temporary folder starts out empty, so the settings file's own folder has to be made
    // first.
    QFileInfo(SettingsPath()).dir().mkpath(".");
    QFile file(SettingsPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        throw AppError(file.errorString());
}

TestDatabase::TestDatabase(Engine engine) : mEngine(engine)
{
    if (engine == Engine::PostgreSql) {
        // The names exist before anything is created under them. If a later step here throws, the
        // member is still destroyed and drops what was already made.
        const QString& name = mServer.emplace().Stem();
        // Two -c arguments, because PostgreSQL refuses CREATE DATABASE inside a transaction and
        // one string of both statements would run as one.
        Psql("postgres", "postgres",
             {"-c", QString("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(name, Password), "-c",
              QString("CREATE DATABASE %1 OWNER %1").arg(name)});
        RunServerScript(name, name);
        WriteSettings(QString("[database]\ndriver=%1\nserver=127.0.0.1\ndatabase=%2\nlogin=%2\npassword=%3\n")
                          .arg(ServerDriver(), name, Password)
                          .toUtf8());
    }
    JxcDb::OpenDb();
}

TestDatabase::~TestDatabase()
{
    // The session lets go of the database before mServer, destroyed after this body, drops it.
    JxcDb::CloseDb();
}

std::unique_ptr<Connection> TestDatabase::Connect() const
{
    // Opens the same file as the session, or reads the settings anew and connects to the same
    // server database.
    if (mEngine == Engine::Embedded)
        return OpenEmbeddedDatabase(EmbeddedPath());
    return std::make_unique<Connection>(Settings::Read().Server());
}

void TestDatabase::Break(const QString& event, const QString& condition)
{
    // For "INSERT ON XSFHDREC" and "NEW.XSFHDQTY = 7" this reads BEFORE INSERT ON XSFHDREC WHEN
    // NEW.XSFHDQTY = 7. Every fault is named FAULT, also in BreakCommit, so one has to be repaired
    // before the next is made.
    if (mEngine == Engine::Embedded) {
        Sql(QString("CREATE TRIGGER FAULT BEFORE %1 WHEN %2 BEGIN SELECT RAISE(ABORT, '%3'); END")
                .arg(event, condition, InjectedRefusal));
    } else {
        // A PostgreSQL trigger needs a function to call. The quotes round the refusal are doubled
        // because the function's body is itself a quoted string.
        Sql(QString("CREATE FUNCTION FAULT() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RAISE EXCEPTION ''%1''; END'")
                .arg(InjectedRefusal));
        Sql(QString("CREATE TRIGGER FAULT BEFORE %1 FOR EACH ROW WHEN (%2) EXECUTE FUNCTION FAULT()")
                .arg(event, condition));
    }
}

void TestDatabase::BreakCommit(const QString& event)
{
    // The foreign key is deferred, so a row pointing to goods -1, which must not exist, is refused
    // only at the commit. Repair leaves this table in place, hence IF NOT EXISTS for the next
    // fault.
    Sql("CREATE TABLE IF NOT EXISTS ORPHANS (PARENT bigint REFERENCES HWBMREC DEFERRABLE INITIALLY DEFERRED)");
    if (mEngine == Engine::Embedded) {
        Sql(QString("CREATE TRIGGER FAULT AFTER %1 BEGIN INSERT INTO ORPHANS VALUES (-1); END").arg(event));
    } else {
        // The returned value is ignored after the event, but the function must still return one.
        Sql("CREATE FUNCTION FAULT() RETURNS trigger LANGUAGE plpgsql AS "
            "'BEGIN INSERT INTO ORPHANS VALUES (-1); RETURN NULL; END'");
        Sql(QString("CREATE TRIGGER FAULT AFTER %1 FOR EACH ROW EXECUTE FUNCTION FAULT()").arg(event));
    }
}

void TestDatabase::Repair()
{
    // On PostgreSQL the trigger depends on the function, and CASCADE drops both.
    Sql(mEngine == Engine::Embedded ? "DROP TRIGGER FAULT" : "DROP FUNCTION FAULT CASCADE");
}

QString Psql(const QString& login, const QString& database, const QStringList& arguments)
{
    return RunPsql(login, database, arguments, {});
}

void RunServerScript(const QString& owner, const QString& database)
{
    // Quoted as an identifier, with inner quotes doubled, so that an owner's name of any
    // characters works.
    const QString role = '"' + QString(owner).replace('"', "\"\"") + '"';
    // psql runs both arguments in order in one session, so SET ROLE still holds while the script
    // creates its objects, and they belong to the owner.
    Psql("postgres", database, {"-c", "SET ROLE " + role, "-f", TAMVO_BUILD_DIR "/database/postgresql.sql"});
}

Table Sql(const QString& sql, const Values& parameters)
{
    Table table;
    for (Rows rows = JxcDb::gConn->Execute(sql, parameters); !rows.Eof(); rows.MoveNext()) {
        QStringList& texts = table.emplace_back();
        // Null becomes the text NULL and so differs from an empty text, which stays empty.
        for (const Value& value : rows.Fields())
            texts << (value.IsNull() ? "NULL" : value.Text());
    }
    return table;
}

double Call(const QString& procedure, const Values& inputs, Connection& connection)
{
    const schema::Procedure* known = schema::FindProcedure(procedure);
    if (!known)
        throw AppError("No such procedure: " + procedure);
    // One mark for each input and then one for each output: four inputs and one output give
    // "?,?,?,?,?".
    const QStringList marks(std::ssize(inputs) + std::ssize(known->outputs), "?");
    Command command(connection);
    command.Prepare(QString("{CALL %1(%2)}").arg(procedure, marks.join(',')), inputs);
    command.Execute();
    // The last output is taken as the identity; a procedure without outputs gives 0.
    return command.Outputs().empty() ? 0 : command.Outputs().back().Number();
}

void SeedBasicData()
{
    Call("HWBMREC_INSERT", {"A1", "螺栓", "个", 0});
    Call("HWBMREC_INSERT", {"A2", "螺母", "个", 0});
    Call("HWBMREC_INSERT", {"B1", "钢板", "张", 0});
    for (const char* name : {"原料库", "成品库"})
        Call("HWCKREC_INSERT", {name, 0});
    // Codes that begin with K get type 1, a customer, and the others type 2, a supplier.
    for (const QString code : {"K1", "K10", "G1", "G2"})
        Call("KHREC_INSERT", {code[0] == 'K' ? 1 : 2, code, code + "公司", "", "", "", "", "", "", "", 0});
    for (const char* name : {"盘点误差", "自然损耗"})
        Call("HWPDRCREC_INSERT", {name, 0});
    for (const char* name : {"破损", "过期"})
        Call("HWBFRCREC_INSERT", {name, 0});
}

QString Stock(const QString& warehouse, const QString& goodsCode)
{
    const Table rows = Sql("SELECT HWKCIQTY,HWKCOQTY,HWKCQTY FROM HWKCREC,HWCKREC,HWBMREC "
                           "WHERE HWCKNO=HWKC_HWCKNO AND HWBMNO=HWKC_HWBMNO AND HWCKMC=? AND HWBMCODE=?",
                           {warehouse, goodsCode});
    // Goods without a stock row read the same as goods whose row holds only zeros.
    return rows.empty() ? "0 0 0" : rows.front().join(' ');
}

} // namespace tamvo::test
