#include "db/server_database.h"

#include "base/app_error.h"
#include "schema/dialect.h"
#include "schema/version.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <optional>

namespace tamvo {
namespace {

/// The version that the script records, as its view gives it: one row of one whole number. Anything else was not made
/// by the script, and running the script again would not replace it.
std::optional<int> RecordedVersion(Connection& connection)
{
    Rows rows = connection.Execute(QString("SELECT * FROM %1").arg(schema::VersionView));
    if (rows.Eof() || rows.Fields().size() != 1 || rows.Field(0).IsNull())
        return std::nullopt;
    bool whole = false;
    const int version = rows.Field(0).Text().toInt(&whole);
    rows.MoveNext();
    if (!whole || !rows.Eof())
        return std::nullopt;
    return version;
}

/// A database that the script has not set up opens as well as any other, and every query would fail later; a login
/// without its rights would fail at its first query or save.
void Check(Connection& connection, const QString& database, const QString& login)
{
    const schema::Dialect& dialect = connection.Dialect();
    const Values layout = connection.Execute(dialect.LayoutCheck()).Fields();
    const bool versioned = layout.at(0).Integer() != 0;
    const bool hasTables = layout.at(1).Integer() != 0;
    const QString script = dialect.ScriptFile();
    // First, since a login that may not use the schema finds none of the tables in it.
    if (!layout.at(2).IsNull()) {
        const QString lacking = layout.at(2).Text();
        const QString item = lacking.section(' ', 0, -2);
        const QString right = lacking.section(' ', -1);
        // The owner of the database may give none of these.
        if (item == dialect.BlockLanguage())
            throw AppError(QString("登录“%1”在数据库“%2”中没有 %3 语言的 USAGE 权限："
                                   "请服务器的超级用户授予它这种语言的权限！")
                               .arg(login, database, item));
        if (dialect.ExtensionFunctions().contains(item))
            throw AppError(QString("登录“%1”在数据库“%2”中没有 %3 的 %4 权限："
                                   "请服务器的超级用户授予它本系统所用的扩展函数的权限！")
                               .arg(login, database, item, right));
        throw AppError(QString("登录“%1”在数据库“%2”中没有 %3 的 %4 权限："
                               "请数据库的所有者授予它本系统各表和存储过程的权限！")
                           .arg(login, database, item, right));
    }
    if (!versioned && !hasTables)
        throw AppError(QString("数据库“%1”中没有本系统的表："
                               "请以该数据库所有者的身份运行本程序 database 文件夹中的 %2，再启动本程序！")
                           .arg(database, script));
    if (!versioned)
        throw AppError(QString("数据库“%1”中本系统的表没有记录版本，来自较早的版本："
                               "请以该数据库所有者的身份运行本程序 database 文件夹中的 %2，它保留所有数据！")
                           .arg(database, script));

    const std::optional<int> version = RecordedVersion(connection);
    if (!version)
        throw AppError(QString("数据库“%1”中的视图 %2 读不出本系统的版本：请以该数据库所有者的身份删除这个视图，"
                               "再运行本程序 database 文件夹中的 %3，它保留所有数据！")
                           .arg(database, schema::VersionView, script));
    if (*version > schema::Version)
        throw AppError(QString("数据库“%1”中的表是第 %2 版，来自较新版本的程序，本程序只能使用第 %3 版："
                               "请升级本程序！")
                           .arg(database)
                           .arg(*version)
                           .arg(schema::Version));
    if (*version < schema::Version)
        throw AppError(QString("数据库“%1”中的表是第 %2 版，本程序需要第 %3 版："
                               "请以该数据库所有者的身份运行本程序 database 文件夹中的 %4，它保留所有数据！")
                           .arg(database)
                           .arg(*version)
                           .arg(schema::Version)
                           .arg(script));
    // Last, since the tables of another release may well differ from this one's.
    if (!layout.at(3).IsNull())
        throw AppError(QString("数据库“%1”中缺少本系统的 %2："
                               "请以该数据库所有者的身份运行本程序 database 文件夹中的 %3，它保留所有数据！")
                           .arg(database, layout.at(3).Text(), script));
    if (!layout.at(4).IsNull()) {
        const auto [table, column] = schema::Dialect::ColumnAt(layout.at(4).Integer());
        throw AppError(QString("数据库“%1”中的表 %2 缺少列 %3，再运行脚本也不会补上它："
                               "请以该数据库所有者的身份执行 %4，或从备份恢复该数据库！")
                           .arg(database, table.name, column.name, dialect.AddColumn(table, column)));
    }
}

/// The commonest mistakes in the settings, as the server or its client library words a failed connection.
enum class Unreached { Login, Database, Server, Otherwise };

/// Which mistake the words tell, wherever a driver puts them in its own text. They are those of PostgreSQL's client
/// library and server in English; in another language they tell nothing, and the start says what to check in general.
Unreached CauseOf(const QString& words)
{
    static const QRegularExpression login(
        R"(password authentication failed|no pg_hba\.conf entry|role "[^"]*" does not exist)");
    static const QRegularExpression missingDatabase(R"(database "[^"]*" does not exist)");
    static const QRegularExpression noServer(R"(Connection refused)");
    if (login.match(words).hasMatch())
        return Unreached::Login;
    if (missingDatabase.match(words).hasMatch())
        return Unreached::Database;
    if (noServer.match(words).hasMatch())
        return Unreached::Server;
    return Unreached::Otherwise;
}

/// What the start says when the connection fails: the names from the settings, what to check there, and the driver's
/// own words.
QString ConnectionFailure(const QString& words, const QString& database, const QString& login, const QString& server)
{
    switch (CauseOf(words)) {
    case Unreached::Login:
        return QString("数据库“%1”的服务器 %2 拒绝了登录“%3”：请检查设置中的登录名 login 和密码 password，"
                       "并确认服务器允许该登录从本机连接！（%4）")
            .arg(database, server, login, words);
    case Unreached::Database:
        return QString("服务器 %2 上没有数据库“%1”：请检查设置中的数据库名 database，"
                       "或按安装说明（README）创建该数据库并以其所有者的身份运行本程序 database 文件夹中的 %3！（%4）")
            .arg(database, server, schema::PostgreSql().ScriptFile(), words);
    case Unreached::Server:
        return QString("数据库“%1”的服务器 %2 没有接受连接：请检查设置中的服务器 server 及其端口，"
                       "并确认那里的数据库服务器正在运行！（%3）")
            .arg(database, server, words);
    case Unreached::Otherwise:
        break;
    }
    return QString("无法连接数据库“%1”的服务器 %2：请检查设置中的驱动程序 driver、服务器 server 及其端口、"
                   "数据库名 database、登录名 login 和密码 password！（%3）")
        .arg(database, server, words);
}

} // namespace

std::unique_ptr<Connection> OpenServerDatabase(const ServerAddress& address, const QString& server)
{
    const QString& database = address.database;
    QElapsedTimer connecting;
    connecting.start();
    std::unique_ptr<Connection> connection;
    try {
        connection = std::make_unique<Connection>(address);
    } catch (const AppError& failure) {
        // Only a server that never answered keeps the driver waiting so long. Its words for that are its client
        // library's, in the language of the computer, so the time tells it.
        if (connecting.hasExpired(SecondsToConnect * 1000LL))
            throw AppError(QString("数据库“%1”的服务器 %2 在 %3 秒内没有应答：请检查设置中的服务器及其端口，"
                                   "并确认那里的数据库服务器正在运行！（%4）")
                               .arg(database, server)
                               .arg(SecondsToConnect)
                               .arg(QString::fromUtf8(failure.what())));
        throw AppError(ConnectionFailure(QString::fromUtf8(failure.what()), database, address.login, server));
    }
    Check(*connection, database, address.login);
    return connection;
}

} // namespace tamvo
