#pragma once

// Compares what a script leaves in a database with what Firebird's own isql
// leaves: isql-fb runs the same script on a database of its own, and the two
// databases are compared by their metadata (as `isql-fb -x` extracts it) and
// by the contents of their tables.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace testing_support {

struct IsqlRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs isql-fb (quiet) with the arguments, in workingFolder when given.
IsqlRun runIsql(const QStringList& arguments, const QString& workingFolder = {});
// Runs a script file with `isql-fb -q -i`, in the script's folder.
IsqlRun runIsqlScript(const QString& scriptFile);

// The metadata of the database as `isql-fb -x` extracts it, the database's
// own path written as "<database>". Empty if the extraction failed.
QByteArray extractedMetadata(const QString& database);

// Every row of every user table, as "TABLE|value|value..." with each value
// as its bytes (NULL as "<null>"), sorted; then "generator NAME value" lines.
// Read on a connection of this process, closed before it returns.
std::vector<QByteArray> tableContents(const QString& database);

// The rows of a query, values joined with "|" (NULL as "<null>").
std::vector<QByteArray> queryRows(const QString& database, const QByteArray& sql);

// The Debian package with Firebird's example scripts, and where it puts them.
QString firebirdExamplesFolder();

} // namespace testing_support
