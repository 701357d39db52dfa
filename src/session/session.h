#pragma once

#include "db/command.h"

/// The database session (JxcDb: 进销存 database), opened once and shared by the whole program.
namespace tamvo::JxcDb {

/// Every query and every transaction.
extern std::unique_ptr<Connection> gConn;
/// Every stored-procedure call.
extern std::unique_ptr<Command> gCmd;

/// Opens the database that the settings name, and never another one in its place. Whatever fails is raised as an
/// `AppError` whose text says why, without the password.
void OpenDb();
void CloseDb();

} // namespace tamvo::JxcDb
