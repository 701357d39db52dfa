#include "session/session.h"

#include "db/embedded_database.h"
#include "session/settings.h"

namespace tamvo::JxcDb {

std::unique_ptr<Connection> gConn;
std::unique_ptr<Command> gCmd;

void OpenDb()
{
    const Settings settings = Settings::Read();
    gConn = settings.MeansEmbedded()
                ? OpenEmbeddedDatabase(settings.EmbeddedPath())
                : std::make_unique<Connection>(Connection::Kind::Odbc, settings.ConnectionString());
    gCmd = std::make_unique<Command>(*gConn);
}

void CloseDb()
{
    gCmd.reset();
    gConn.reset();
}

} // namespace tamvo::JxcDb
