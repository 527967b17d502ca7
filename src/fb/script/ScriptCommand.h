#pragma once

// What one script statement asks for, decided by its first words in any
// letter case, as isql decides which commands it keeps for itself. Anything
// that is none of these is SQL for the database.

#include <QByteArray>
#include <QString>

namespace fb {

struct ScriptCommand {
    enum class Kind {
        Sql,            // sent to the database
        Connect,        // CONNECT db [USER u] [PASSWORD p] [ROLE r] [CACHE n]
        CreateDatabase, // CREATE DATABASE / CREATE SCHEMA: the whole text
        DropDatabase,   // DROP DATABASE
        Commit,         // COMMIT [WORK] [RETAIN [SNAPSHOT]]
        Rollback,       // ROLLBACK [WORK] [RETAIN] (ROLLBACK TO ... is Sql)
        Reconnect,      // RECONNECT
        SetTransaction, // SET TRANSACTION ...: the whole text
        SetDialect,     // SET SQL DIALECT n
        SetAutoDdl,     // SET AUTODDL [ON | OFF]
        SetNames,       // SET NAMES [charset]
        SetBail,        // SET BAIL [ON | OFF]: the first failing statement stops the script
        SetPlanOnly,    // SET PLANONLY [ON | OFF]: statements are prepared, not run
        BulkInsert,     // SET BULK_INSERT statement: the statement runs once per data line after it
        Input,          // INPUT file
        Exit,           // EXIT: commit and stop the script
        Quit,           // QUIT: roll back and stop the script
        Ignored,        // isql display settings, SHOW, HELP, SET STATISTICS ON/OFF, SET PLAN
        Invalid,        // one of the above with wrong arguments: see error
    };

    Kind kind = Kind::Sql;
    QByteArray database; // Connect, CreateDatabase
    QByteArray user;     // Connect, CreateDatabase
    QByteArray password; // Connect, CreateDatabase
    QByteArray role;     // Connect
    QByteArray value;    // SetNames: charset; Input: file name; BulkInsert: the statement;
                         // CreateDatabase, SetTransaction: the whole text
    qsizetype databaseEnd = 0; // CreateDatabase: where the database name ends in value
    bool setsNames = false;    // CreateDatabase: the text has a SET NAMES clause of its own
    int dialect = 0;     // SetDialect
    bool toggle = false; // SetAutoDdl, SetBail, SetPlanOnly with no ON/OFF
    bool on = false;     // SetAutoDdl, SetBail, SetPlanOnly
    bool retain = false; // Commit, Rollback
    QString error;       // Invalid

    static ScriptCommand parse(const QByteArray& statement);
};

} // namespace fb
