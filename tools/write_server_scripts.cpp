// Run by the build: write_server_scripts POSTGRESQL-FILE SQLSERVER-FILE

#include "schema/dialect.h"

#include <QSaveFile>

namespace {

bool Write(const char* path, const QStringList& script)
{
    QSaveFile file(QString::fromLocal8Bit(path));
    // Nothing replaces the target until commit(), so a failed open or write leaves any earlier
    // script intact.
    return file.open(QIODevice::WriteOnly) && file.write((script.join("\n\n") + '\n').toUtf8()) > 0 && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    using namespace tamvo::schema;
    // The count is tested before argv is read, and the second file is attempted only once the
    // first is committed.
    const bool written = argc == 3 && Write(argv[1], PostgreSql().Script()) && Write(argv[2], SqlServer().Script());
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
