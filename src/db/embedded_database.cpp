#include "db/embedded_database.h"

#include "db/database_error.h"
#include "db/transaction.h"
#include "schema/dialect.h"
#include "schema/version.h"

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>

#include <filesystem>

namespace tamvo {
namespace {

constexpr auto OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

/// Checking every page of a larger file would hold up the start.
constexpr qint64 LargestFileToCheckWhole = qint64{16} * 1024 * 1024;

/// The beginning of the name of a folder in which a first start builds the file.
const QString Workshop = ".new-";

int VersionOf(Connection& connection)
{
    return connection.Execute("PRAGMA user_version").Field(0).Integer();
}

/// Re-creates every procedure from the description and adds the tables and indexes that the file lacks, all in one
/// transaction, so that a file is either as it was or wholly up to date. A release that changes the columns of a table
/// adds the statements that change them here, before the script.
void BringUpToDate(Connection& connection)
{
    Transaction transaction(connection);
    // Another copy of the program may have done it while this one waited for its turn.
    if (VersionOf(connection) == schema::Version)
        return;
    // A view takes its trigger with it.
    for (const QString type : {"trigger", "view"}) {
        Rows old = connection.Execute("SELECT name FROM sqlite_master WHERE type = '" + type + "'");
        QStringList names;
        for (; !old.Eof(); old.MoveNext())
            names << old.Field(0).Text();
        for (const QString& name : names)
            connection.Execute(QString("DROP %1 IF EXISTS %2").arg(type.toUpper(), name));
    }
    for (const QString& statement : schema::Sqlite().Script())
        connection.Execute(statement);
    connection.Execute(QString("PRAGMA user_version = %1").arg(schema::Version));
    transaction.Commit();
}

void WriteSchema(const QString& path)
{
    Connection connection(path);
    BringUpToDate(connection);
    // With a write-ahead log readers never wait for the writer, and a commit costs one flush to the disk.
    connection.Execute("PRAGMA journal_mode = WAL");
}

/// The file is built in another folder and then linked into place, which never replaces anything. Qt's rename would
/// fall back to copying over whatever has the name.
void Create(const QFileInfo& file)
{
    const QTemporaryDir workshop(file.dir().filePath(Workshop + "XXXXXX"));
    if (workshop.isValid()) {
        const QString draft = workshop.filePath(file.fileName());
        WriteSchema(draft);
        std::error_code seenBelow;
        if (QFile::setPermissions(draft, OwnerOnly))
            std::filesystem::create_hard_link(QFileInfo(draft).filesystemFilePath(), file.filesystemFilePath(),
                                              seenBelow);
    }
    // Another copy of the program may have been quicker; its file serves as well.
    if (!QFile::exists(file.filePath()))
        throw AppError("无法创建数据库文件：" + file.filePath());
}

/// Makes the file if it is missing. Starts take turns here, so that a workshop that another start left behind, when it
/// was stopped half-way, can be told from one that is still in use.
void Prepare(const QFileInfo& file)
{
    const QDir folder = file.dir();
    if (!folder.exists() && folder.mkpath("."))
        QFile::setPermissions(folder.path(), OwnerOnly | QFile::ExeOwner);

    // A turn is given up when its process ends, or after half a minute, longer than any first start takes.
    QLockFile turn(folder.filePath(".new.lock"));
    if (turn.tryLock(schema::SecondsToWaitForTurn * 1000)) {
        for (const QString& left : folder.entryList({Workshop + '*'}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks))
            QDir(folder.filePath(left)).removeRecursively();
    }
    if (!QFile::exists(file.filePath()))
        Create(file);
}

/// A file of an earlier version is checked for the same tables, since losing one would lose its rows. A release that
/// adds a table leaves it out of this check for the versions before it.
bool HasItsTables(Connection& connection)
{
    QStringList names;
    for (const schema::Table& table : schema::Tables())
        names << '\'' + table.name + '\'';
    const int present =
        connection
            .Execute("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN (" + names.join(", ") + ")")
            .Field(0)
            .Integer();
    if (present < names.size())
        return false;
    for (const schema::Table& table : schema::Tables())
        connection.Execute("SELECT * FROM " + table.name + " LIMIT 1");
    return true;
}

/// A column dropped by hand leaves the table and every procedure in place, and the file would start; the first window
/// that reads it would fail. A release that adds a column leaves it out of this check for the versions before it, as
/// `HasItsTables` does a table.
void RefuseAMissingColumn(Connection& connection, const QString& path)
{
    const schema::Dialect& dialect = schema::Sqlite();
    const Value missing = connection.Execute(dialect.ColumnCheck()).Field(0);
    if (missing.IsNull())
        return;
    const auto [table, column] = schema::Dialect::ColumnAt(missing.Integer());
    throw AppError(QString("数据库文件 %1 中的表 %2 缺少列 %3：请用 sqlite3 对该文件执行 %4，或从备份恢复！")
                       .arg(path, table.name, column.name, dialect.AddColumn(table, column)));
}

bool HasItsProcedures(Connection& connection)
{
    const int procedures =
        connection.Execute("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'").Field(0).Integer();
    return procedures >= std::ssize(schema::Procedures());
}

bool IsWhole(Connection& connection, const QString& path)
{
    return QFileInfo(path).size() > LargestFileToCheckWhole ||
           connection.Execute("PRAGMA quick_check(1)").Field(0).Text() == "ok";
}

/// Refuses a file that is damaged, is none of ours or comes from a later release, and brings an older one up to date.
void Check(Connection& connection, const QString& path)
{
    const int version = VersionOf(connection);
    if (version > schema::Version)
        throw AppError("数据库文件来自较新版本的程序，请升级本程序后再打开！");
    if (!HasItsTables(connection) || !IsWhole(connection, path))
        throw AppError(DamagedFile);
    RefuseAMissingColumn(connection, path);
    if (version < schema::Version)
        BringUpToDate(connection);
    else if (!HasItsProcedures(connection))
        throw AppError(DamagedFile);
}

} // namespace

std::unique_ptr<Connection> OpenEmbeddedDatabase(const QString& path)
{
    // A log that has lost its file may hold the last saves. SQLite would delete it, or replay it into a new file.
    if (QFile::exists(path + "-wal") && QFileInfo(path).size() == 0)
        throw AppError(DamagedFile);
    Prepare(QFileInfo(path));

    auto connection = std::make_unique<Connection>(path);
    Check(*connection, path);
    connection->Execute("PRAGMA synchronous = FULL");
    connection->Execute("PRAGMA foreign_keys = ON");
    connection->Execute("PRAGMA temp_store = MEMORY");
    // 16 MiB. With the default of 2 a long list reads the pages of its partners or goods again for nearly every row.
    connection->Execute("PRAGMA cache_size = -16384");
    return connection;
}

} // namespace tamvo
