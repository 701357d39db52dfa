#include "session/settings.h"

#include "base/app_error.h"
#include "db/server_database.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>

#include <filesystem>
#include <utility>

namespace tamvo {
namespace {

QString OwnFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + "/Tamvo/";
}

/// Why a line is not understood, saying where it is and what it lacks. It names a key only where the text before the
/// "=" looks like one, and never a value: either may be a password.
AppError LineNotUnderstood(const QString& path, int number, const QString& line, bool inSection, bool knownKey)
{
    static const QRegularExpression keyLike("^[A-Za-z_][A-Za-z0-9_]{0,31}$");
    const QString key = line.section('=', 0, 0).trimmed();
    const QString where = QString("设置文件 %1 第 %2 行").arg(path, QString::number(number));
    if (line.startsWith('[') && line.endsWith(']'))
        return AppError(where + "的节名应为 [database]！");
    if (!line.contains('='))
        return AppError(where + "缺少等号！");
    if (knownKey && !inSection)
        return AppError(where + "不在 [database] 节中！");
    if (keyLike.match(key).hasMatch())
        return AppError(where + "的键“" + key + "”无法识别！");
    return AppError(where + "的键无法识别！");
}

/// A value is the rest of its line, whatever it holds. An unknown section or key is an error: a misspelt "server" would
/// otherwise send the firm's documents into the embedded database.
Settings Parse(const QString& text, const QString& path)
{
    static const QHash<QString, QString Settings::*> keys{{"driver", &Settings::driver},
                                                          {"server", &Settings::server},
                                                          {"database", &Settings::database},
                                                          {"login", &Settings::login},
                                                          {"password", &Settings::password}};
    Settings settings;
    bool inSection = false;
    int number = 0;
    for (const QString& rawLine : text.split('\n')) {
        ++number;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.toLower() == "[database]") {
            inSection = true;
            continue;
        }
        const auto key = keys.value(line.section('=', 0, 0).trimmed().toLower());
        if (!inSection || !key || !line.contains('='))
            throw LineNotUnderstood(path, number, line, inSection, key != nullptr);
        if (const QString value = line.section('=', 1).trimmed(); !value.isEmpty())
            settings.*key = value;
    }
    return settings;
}

/// Whoever may write the file may also send the password to a server of their own.
bool IsOpenToOthers([[maybe_unused]] const QFile& file)
{
#ifdef Q_OS_UNIX
    return file.permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther);
#else
    return false;
#endif
}

QString Braced(QString value)
{
    return '{' + value.replace('}', "}}") + '}';
}

/// A value that could end its keyword early stands in braces.
QString OdbcValue(const QString& value)
{
    static const QRegularExpression special("[;{}=]");
    return value.contains(special) ? Braced(value) : value;
}

/// SQL Server's way of giving a port, after a comma, serves PostgreSQL too; -1 where none is given.
std::pair<QString, int> PostgreSqlHost(const QString& server)
{
    QString host = server.section(',', 0, 0).trimmed();
    if (host == ".")
        host = "localhost";
    if (!server.contains(','))
        return {host, -1};
    bool isNumber = false;
    const int port = server.section(',', 1).trimmed().toInt(&isNumber);
    if (!isNumber || port < 1 || port > 65535)
        throw AppError("服务器的端口应为 1 到 65535 之间的数字！");
    return {host, port};
}

QString LibpqValue(QString value)
{
    return '\'' + value.replace('\\', "\\\\").replace('\'', "\\'") + '\'';
}

} // namespace

Settings Settings::Read()
{
    QFile file(OwnFolder(QStandardPaths::GenericConfigLocation) + "tamvo.ini");
    // Only a file that is known to be absent means the defaults, not one behind a locked folder or a broken link.
    std::error_code ignored;
    if (std::filesystem::symlink_status(file.filesystemFileName(), ignored).type() ==
        std::filesystem::file_type::not_found)
        return {};

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = file.open(QIODevice::ReadOnly) ? QString(utf8(file.readAll())) : QString();
    if (file.error() != QFile::NoError || utf8.hasError() || text.contains(QChar::Null))
        throw AppError("无法读取设置文件：" + file.fileName());

    Settings settings = Parse(text, file.fileName());
    if (!settings.password.isEmpty() && IsOpenToOthers(file))
        throw AppError("设置文件含有密码，不能允许其他用户读取或修改：" + file.fileName());
    return settings;
}

QString Settings::EmbeddedPath() const
{
    if (database.contains('/') || database.contains('\\'))
        throw AppError("数据库名称不能含有路径！");
    return OwnFolder(QStandardPaths::GenericDataLocation) + database + ".db";
}

bool Settings::MeansPostgreSqlsOwnClient() const
{
    return driver.compare("PostgreSQL Unicode", Qt::CaseInsensitive) == 0 ||
           driver.compare("PostgreSQL ANSI", Qt::CaseInsensitive) == 0;
}

ServerAddress Settings::Server() const
{
    if (!MeansPostgreSqlsOwnClient())
        return {.odbc = ConnectionString(), .database = database, .login = login};
    const auto [host, port] = PostgreSqlHost(server);
    return {.host = host, .port = port, .database = database, .login = login, .password = password};
}

QString Settings::ConnectionString() const
{
    // PostgreSQL's ODBC driver, under an entry of another name than PostgreSQL's two own.
    if (driver.contains("postgres", Qt::CaseInsensitive)) {
        const auto [host, port] = PostgreSqlHost(server);
        QString target =
            QString("host=%1 user=%2 dbname=%3").arg(LibpqValue(host), LibpqValue(login), LibpqValue(database));
        if (port > 0)
            target += QString(" port=%1").arg(port);
        // Without a timeout the client would wait for ever on a host that takes the connection and never answers.
        target += QString(" connect_timeout=%1").arg(SecondsToConnect);
        // This driver takes braces off a password and off pqopt only, which it hands to its client library as they
        // are. CommLog=0 keeps each connection's own traffic out of its log. Without Protocol=7.4-1 it would wrap each
        // statement in a savepoint, while the program only ever rolls back a whole transaction.
        return QString("driver=%1;pqopt=%2;pwd=%3;CommLog=0;Protocol=7.4-1")
            .arg(Braced(driver), Braced(target), Braced(password));
    }
    const bool isDefault = driver.compare(Settings().driver, Qt::CaseInsensitive) == 0;
    return QString("driver=%1;server=%2;uid=%3;pwd=%4;database=%5")
        .arg(Braced(isDefault ? "sql server" : driver), OdbcValue(server), OdbcValue(login), OdbcValue(password),
             OdbcValue(database));
}

QString Settings::WithoutPassword(QString text) const
{
    if (password.isEmpty())
        return text;
    // The connection string holds the password in braces where it must, and with each "}" doubled there.
    return text.replace(Braced(password), "***").replace(password, "***");
}

} // namespace tamvo
