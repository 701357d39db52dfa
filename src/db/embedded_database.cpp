#include "db/embedded_database.h"

#include "db/database_error.h"
#include "db/transaction.h"
#include "schema/dialect.h"

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>

namespace tamvo {
namespace {

constexpr auto OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

/// Checking every page of a larger file would hold up the start.
constexpr qint64 LargestFileToCheckWhole = qint64{16} * 1024 * 1024;

void WriteSchema(const QString& path)
{
    Connection connection(Connection::Kind::SqliteFile, path);
    Transaction transaction(connection);
    for (const QString& statement : schema::Sqlite().Script())
        connection.Execute(statement);
    transaction.Commit();
    // With a write-ahead log readers never wait for the writer, and a commit costs one flush to the disk.
    connection.Execute("PRAGMA journal_mode = WAL");
}

/// The file is built in another folder and then linked into place, which never replaces anything. Qt's rename would
/// fall back to copying over whatever has the name.
void Create(const QFileInfo& file)
{
    const QDir folder = file.dir();
    if (!folder.exists() && folder.mkpath("."))
        QFile::setPermissions(folder.path(), OwnerOnly | QFile::ExeOwner);

    const QTemporaryDir workshop(folder.filePath(".new-XXXXXX"));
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

bool IsSound(Connection& connection, const QString& path)
{
    const int procedures =
        connection.Execute("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'").Field(0).Integer();
    if (procedures < std::ssize(schema::Procedures()))
        return false;
    for (const schema::Table& table : schema::Tables())
        connection.Execute("SELECT * FROM " + table.name + " LIMIT 1");
    return QFileInfo(path).size() > LargestFileToCheckWhole ||
           connection.Execute("PRAGMA quick_check(1)").Field(0).Text() == "ok";
}

} // namespace

std::unique_ptr<Connection> OpenEmbeddedDatabase(const QString& path)
{
    // A log that has lost its file may hold the last saves. SQLite would delete it, or replay it into a new file.
    if (QFile::exists(path + "-wal") && QFileInfo(path).size() == 0)
        throw AppError(DamagedFile);
    if (!QFile::exists(path))
        Create(QFileInfo(path));

    auto connection = std::make_unique<Connection>(Connection::Kind::SqliteFile, path);
    if (!IsSound(*connection, path))
        throw AppError(DamagedFile);
    connection->Execute("PRAGMA synchronous = FULL");
    connection->Execute("PRAGMA foreign_keys = ON");
    connection->Execute("PRAGMA temp_store = MEMORY");
    // 16 MiB. With the default of 2 a long list reads the pages of its partners or goods again for nearly every row.
    connection->Execute("PRAGMA cache_size = -16384");
    return connection;
}

} // namespace tamvo
