#include "session/session.h"

#include "base/app_error.h"
#include "db/embedded_database.h"
#include "session/settings.h"

#include <exception>

namespace tamvo::JxcDb {

std::unique_ptr<Connection> gConn;
std::unique_ptr<Command> gCmd;

void OpenDb()
{
    const Settings settings = Settings::Read();
    try {
        gConn = settings.MeansEmbedded()
                    ? OpenEmbeddedDatabase(settings.EmbeddedPath())
                    : std::make_unique<Connection>(Connection::Kind::Odbc, settings.ConnectionString());
        gCmd = std::make_unique<Command>(*gConn);
    } catch (const std::exception& error) {
        // Whatever stops the start is the cause that it reports, and a driver may repeat the connection string in it.
        throw AppError(settings.WithoutPassword(QString::fromUtf8(error.what())));
    }
}

void CloseDb()
{
    gCmd.reset();
    gConn.reset();
}

} // namespace tamvo::JxcDb
