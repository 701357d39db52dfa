#pragma once

#include "db/connection.h"

#include <QString>

namespace tamvo {

/// The connection settings: the section [database] of Tamvo/tamvo.ini in the user's configuration folder.
struct Settings {
    QString driver = "SQL Server";
    QString server = ".";
    QString database = "ERP002";
    QString login;
    QString password;

    /// The defaults where there is no file. A file that cannot be read, holds a line that is not understood, or shows a
    /// password to other users is refused.
    static Settings Read();

    bool MeansEmbedded() const { return server == "." && login.isEmpty(); }
    QString EmbeddedPath() const;
    /// The two names of PostgreSQL's entries among the ODBC drivers, which reach it through its own client library;
    /// any other driver is an entry among the ODBC drivers.
    bool MeansPostgreSqlsOwnClient() const;
    /// How the connection reaches the server.
    ServerAddress Server() const;
    /// The ODBC connection string, for the driver's entry.
    QString ConnectionString() const;
    /// The text without the password, for a driver's text about a failed connection, which may repeat the connection
    /// string.
    QString WithoutPassword(QString text) const;
};

} // namespace tamvo
