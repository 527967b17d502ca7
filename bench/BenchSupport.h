#pragma once

// Small helpers shared by the benchmark programs: timing whole commands and
// creating embedded databases with isql-fb.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>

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

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(2);
    }
    file.write(content);
}

// Runs an isql script (dialect 1) on no database: the script connects or creates.
inline void isql(const QString& scriptPath, const QString& outputPath = {})
{
    QStringList arguments{"-q", "-sqldialect", "1", "-i", scriptPath};
    if (!outputPath.isEmpty())
        arguments << "-o" << outputPath;
    runProgram("isql-fb", arguments);
}

inline void report(const char* what, double ours, double theirs, double goal)
{
    double ratio = ours / theirs;
    std::printf("%-58s ours %9.1f ms   isql %9.1f ms   ratio %.2f (goal <= %.2f) %s\n", what, ours, theirs, ratio,
                goal, ratio <= goal ? "met" : "NOT MET");
}

} // namespace bench
