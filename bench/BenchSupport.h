#pragma once

// Small helpers shared by the benchmark programs: timing whole commands,
// creating embedded databases, setting up a program folder with its own copy
// of sonavex-util.

#include "fb/Client.h"
#include "fb/Database.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>

namespace bench {

// Milliseconds of the best of `runs` calls (the least disturbed by the machine).
inline double bestOf(int runs, const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Runs a program to its end; aborts the benchmark when it fails.
inline void runProgram(const QString& program, const QStringList& arguments, const QString& workingDir = {},
                       const QByteArray& input = {})
{
    QProcess process;
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    if (!input.isEmpty()) {
        process.write(input);
        process.closeWriteChannel();
    }
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
        std::exit(2);
    }
}

// The page count of a PDF file, as poppler's pdfinfo reads it; -1 when it cannot.
inline int pdfPageCount(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(-1))
        return -1;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Writes a file, making its folder first; aborts the benchmark when it cannot.
inline void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(2);
    }
}

// The text of BaseAudio.ini / BaseAdm.ini pointing at a database.
inline QByteArray iniText(const QByteArray& location)
{
    return "[BANCO]\r\nCAMINHO=" + location + "\r\n";
}

// The sonavex-util built beside the benchmark programs.
inline QString builtProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sonavex-util");
}

// Copies the executable into a folder, which becomes the program folder of
// the copy (the program looks for its files beside its executable). Returns
// the copy's path, or an empty string when the copy fails.
inline QString copyProgram(const QString& executable, const QString& folder)
{
    const QString copy = folder + QStringLiteral("/sonavex-util");
    if (!QFile::copy(executable, copy))
        return {};
    QFile::setPermissions(copy, QFile::permissions(executable));
    return copy;
}

// An empty embedded database (dialect 1, page size 8192) made through the
// client library, left closed.
inline void createEmptyDatabase(const QString& path)
{
    fb::Status status;
    const QByteArray create = "CREATE DATABASE '" + QFile::encodeName(path) + "' USER 'SYSDBA' PAGE_SIZE 8192";
    Firebird::IAttachment* attachment = fb::util()->executeCreateDatabase(
        &status, static_cast<unsigned>(create.size()), create.constData(), 1, nullptr);
    attachment->detach(&status);
}

// A connection of its own to one database, with a transaction and a
// statement on it.
struct Connection {
    explicit Connection(const QByteArray& location)
    {
        database.setLocation(location);
        transaction.setDatabase(&database);
        statement.setDatabase(&database);
        statement.setTransaction(&transaction);
    }
    // Commits the work and closes the connection.
    void finish()
    {
        transaction.commit();
        database.close();
    }

    fb::Database database;
    fb::Transaction transaction;
    fb::Statement statement;
};

// Milliseconds of processor time (user + system) of the ended child processes.
inline double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

struct TimedRun {
    bool finished = false; // false when it ran past the time allowed
    int exitCode = -1;     // -1 when it crashed or did not finish
    double wallMs = 0;     // start to exit
    double cpuMs = 0;      // user and system time of the child
    QByteArray output;
    QByteArray errors;
};

// Runs a program to its end on the offscreen platform and times it. With an
// error file, the output is thrown away and the errors go to that file (a
// chatty run then costs no reading in this process); they are read back
// after the timing.
inline TimedRun timeProgram(const QString& program, const QStringList& arguments, const QString& workingDir = {},
                            int timeoutMs = -1, const QString& errorFile = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    if (!errorFile.isEmpty()) {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(errorFile);
    }
    TimedRun run;
    const double cpuBefore = childrenCpuMs();
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    run.finished = process.waitForFinished(timeoutMs);
    run.wallMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    run.cpuMs = childrenCpuMs() - cpuBefore;
    if (run.finished && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    if (errorFile.isEmpty()) {
        run.output = process.readAllStandardOutput();
        run.errors = process.readAllStandardError();
    } else {
        QFile errors(errorFile);
        if (errors.open(QIODevice::ReadOnly))
            run.errors = errors.readAll();
    }
    return run;
}

// The middle value (the upper one of an even count).
template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs an isql script (dialect 1) on no database: the script connects or creates.
inline void isql(const QString& scriptPath, const QString& outputPath = {})
{
    QStringList arguments{"-q", "-sqldialect", "1", "-i", scriptPath};
    if (!outputPath.isEmpty())
        arguments << "-o" << outputPath;
    runProgram("isql-fb", arguments);
}

// Creates a database file from a schema file and fills it with the rows a
// PSQL block (between SET TERM lines) inserts, through isql; the script is
// written to `scriptPath`.
inline void createFilledDatabase(const QString& scriptPath, const QString& database, const QString& schemaFile,
                                 const QByteArray& rowsSql)
{
    writeFile(scriptPath, "CREATE DATABASE '" + database.toLocal8Bit() + "' USER 'SYSDBA' PAGE_SIZE 8192;\nINPUT '" +
                              schemaFile.toLocal8Bit() + "';\nCOMMIT;\nSET TERM ^ ;\n" + rowsSql +
                              "SET TERM ; ^\nCOMMIT;\n");
    isql(scriptPath);
}

inline void report(const char* what, double ours, double theirs, double goal)
{
    double ratio = ours / theirs;
    std::printf("%-58s ours %9.1f ms   isql %9.1f ms   ratio %.2f (goal <= %.2f) %s\n", what, ours, theirs, ratio,
                goal, ratio <= goal ? "met" : "NOT MET");
}

} // namespace bench
