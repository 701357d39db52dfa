#include "db/embedded_database.h"

#include "base/app_error.h"
#include "db/transaction.h"
#include "schema/dialect.h"

#include <QDir>
#include <QTemporaryDir>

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

/// The file is built under another name and then renamed, which never replaces a file.
void Create(const QFileInfo& file)
{
    const QDir folder = file.dir();
    if (!folder.exists() && folder.mkpath("."))
        QFile::setPermissions(folder.path(), OwnerOnly | QFile::ExeOwner);

    const QTemporaryDir workshop(folder.filePath(".new-XXXXXX"));
    if (workshop.isValid()) {
        const QString draft = workshop.filePath(file.fileName());
        WriteSchema(draft);
        if (QFile::setPermissions(draft, OwnerOnly))
            QDir().rename(draft, file.filePath());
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
    if (!QFile::exists(path))
        Create(QFileInfo(path));

    auto connection = std::make_unique<Connection>(Connection::Kind::SqliteFile, path);
    if (!IsSound(*connection, path))
        throw AppError("数据库文件已损坏，请从备份恢复！");
    connection->Execute("PRAGMA synchronous = FULL");
    connection->Execute("PRAGMA foreign_keys = ON");
    connection->Execute("PRAGMA temp_store = MEMORY");
    // 16 MiB. With the default of 2 a long list reads the pages of its partners or goods again for nearly every row.
    connection->Execute("PRAGMA cache_size = -16384");
    return connection;
}

} // namespace tamvo
