/*
 * Fills the two shared session pointers from the settings, masks the password in refusals passed
 * on, and empties both pointers at the end.
 */
#include "session/session.h"

#include "base/app_error.h"
#include "db/embedded_database.h"
#include "db/server_database.h"
#include "session/settings.h"

namespace tamvo::JxcDb {

std::unique_ptr<Connection> gConn;
std::unique_ptr<Command> gCmd;

void OpenDb()
{
    // Stays outside the try, as the handlers need finished settings.
    const Settings settings = Settings::Read();
    try {
        gConn = settings.MeansEmbedded() ? OpenEmbeddedDatabase(settings.EmbeddedPath())
                                         : OpenServerDatabase(settings.Server(), settings.server);
        gCmd = std::make_unique<Command>(*gConn);
    } catch (const OutsideCause& refusal) {
        // The cause that the start reports, in which a driver may repeat the connection string.
        throw OutsideCause(settings.WithoutPassword(QString::fromUtf8(refusal.what())),
                           settings.WithoutPassword(refusal.Cause()));
    } catch (const AppError& refusal) {
        // An OutsideCause is also an AppError; caught here first, it would lose its cause.
        throw AppError(settings.WithoutPassword(QString::fromUtf8(refusal.what())));
    }
}

void CloseDb()
{
    // Built on the connection, so released before it.
    gCmd.reset();
    gConn.reset();
}

} // namespace tamvo::JxcDb
