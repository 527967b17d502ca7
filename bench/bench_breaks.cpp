// Time of a BREAKS run importing a day file of 5,000 lines for a later day,
// process start to exit, beside isql-fb running the same 5,000 INSERTs keyed
// by gen_id(GEN_BREAK, 1) in one transaction, on copies of one embedded
// database. Goal: the import takes at most the time isql takes.
//
//   bench_breaks [--runs N] [--lines N] [--schema DIR]
//
// Runs alternate between the two so that disk and cache effects fall on both.

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

using bench::writeFile;

struct Timing {
    double wall = 0; // ms, start to exit
    double cpu = 0;  // ms of user and system time of the child
};

// Runs a program to its end and times it; a failed run ends the benchmark.
Timing timed(const QString& program, const QStringList& arguments, const QString& workingFolder = {})
{
    const bench::TimedRun run = bench::timeProgram(program, arguments, workingFolder, 300000);
    if (!run.finished)
        throw std::runtime_error(program.toStdString() + " did not finish");
    if (run.exitCode != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + run.errors.toStdString() +
                                 run.output.toStdString());
    return {run.wallMs, run.cpuMs};
}

// A database file made by isql-fb from one of the suite's schema files.
void createDatabase(const QString& path, const QString& schemaFile, const QString& scratch)
{
    QFile schema(schemaFile);
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + schemaFile.toStdString());
    const QString script = scratch + "/create.sql";
    writeFile(script, "CREATE DATABASE '" + path.toLocal8Bit() + "' USER 'SYSDBA' PAGE_SIZE 8192;\n" +
                          schema.readAll() + "\nCOMMIT;\n");
    timed("isql-fb", {"-q", "-sql_dialect", "1", "-i", script});
}

void copyFresh(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy to " + to.toStdString());
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

qlonglong countRows(const QString& databasePath, const QDate& day)
{
    bench::Connection connection(databasePath.toLocal8Bit());
    connection.database.setDialect(1);
    fb::Statement& count = connection.statement;
    count.setSql({"SELECT COUNT(*) FROM TB_BREAK WHERE BREAK_DATA = :Data"});
    count.setParam("Data", QDateTime(day, QTime(0, 0)));
    count.execute();
    const qlonglong rows = count.result(0).toLongLong();
    connection.finish();
    return rows;
}

// The day file: a break every few minutes, a duration, the rest of the line
// as the suite fills it.
QByteArray dayFile(int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i) {
        const int minute = (i * 7) % (24 * 60);
        text += QTime(minute / 60, minute % 60).toString("HH:mm").toLatin1() + "  B" +
                QByteArray::number(i % 10000).rightJustified(4, '0') + QTime(0, 1 + i % 5, (i * 13) % 60).toString("mm:ss").toLatin1() +
                "  rest of the line\r\n";
    }
    return text;
}

QByteArray isqlScript(int lines, const QDate& day)
{
    QByteArray script;
    const QByteArray date = day.toString("yyyy-MM-dd").toLatin1();
    for (int i = 0; i < lines; ++i) {
        const int minute = (i * 7) % (24 * 60);
        script += "INSERT INTO TB_BREAK (BREAK_CODIGO, BREAK_BREAK, BREAK_DATA, BREAK_DURACAO) VALUES (gen_id(GEN_BREAK, 1), '" +
                  QTime(minute / 60, minute % 60).toString("HH:mm").toLatin1() + "', '" + date + "', '00:" +
                  QTime(0, 1 + i % 5, (i * 13) % 60).toString("mm:ss").toLatin1() + "');\n";
    }
    return script + "COMMIT;\n";
}

struct Summary {
    double median, minimum, mean;
};

Summary summarize(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    return {median, times.front(), std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(n)};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    int runs = 7, lines = 5000;
    QString schemaDir = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../schema";
    const QStringList arguments = application.arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == "--runs")
            runs = arguments[i + 1].toInt();
        else if (arguments[i] == "--lines")
            lines = arguments[i + 1].toInt();
        else if (arguments[i] == "--schema")
            schemaDir = arguments[i + 1];
    }
    const QString executable = bench::builtProgram();
    if (!QFileInfo::exists(executable)) {
        std::fprintf(stderr, "build sonavex-util first (%s)\n", qPrintable(executable));
        return 2;
    }

    try {
        QTemporaryDir scratch;
        const QString audioTemplate = scratch.path() + "/audio-template.fdb";
        const QString admDatabase = scratch.path() + "/adm.fdb";
        createDatabase(audioTemplate, schemaDir + "/audio.sql", scratch.path());
        createDatabase(admDatabase, schemaDir + "/adm.sql", scratch.path());

        // The program's folder: its copy of the executable and the INI files.
        const QString program = scratch.path() + "/program";
        QDir().mkpath(program);
        if (bench::copyProgram(executable, program).isEmpty())
            throw std::runtime_error("cannot copy " + executable.toStdString());
        const QString programAudio = program + "/audio.fdb";
        writeFile(program + "/BaseAudio.ini", bench::iniText(programAudio.toLocal8Bit()));
        writeFile(program + "/BaseAdm.ini", bench::iniText(admDatabase.toLocal8Bit()));

        const QDate day = QDate::currentDate().addDays(5);
        const QByteArray lineFile = dayFile(lines);
        const QString isqlDatabase = scratch.path() + "/isql.fdb";
        const QString script = scratch.path() + "/inserts.sql";
        writeFile(script, isqlScript(lines, day));

        std::vector<Timing> import, isql;
        for (int run = 0; run < runs; ++run) {
            copyFresh(audioTemplate, programAudio);
            writeFile(program + "/txt/DataRoteiro.txt", day.toString("dd/MM/yyyy").toLatin1() + "\r\n");
            writeFile(program + "/txt/" + day.toString("ddMM") + ".txt", lineFile);
            import.push_back(timed(program + "/sonavex-util", {"BREAKS"}, program));
            if (countRows(programAudio, day) != lines)
                throw std::runtime_error("BREAKS did not import every line");

            copyFresh(audioTemplate, isqlDatabase);
            isql.push_back(timed("isql-fb", {"-q", "-user", "SYSDBA", isqlDatabase, "-i", script}));
            if (countRows(isqlDatabase, day) != lines)
                throw std::runtime_error("isql-fb did not insert every line");
        }

        auto wall = [](const std::vector<Timing>& t) {
            std::vector<double> v;
            for (const Timing& x : t)
                v.push_back(x.wall);
            return summarize(v);
        };
        auto cpu = [](const std::vector<Timing>& t) {
            std::vector<double> v;
            for (const Timing& x : t)
                v.push_back(x.cpu);
            return summarize(v);
        };
        const Summary a = wall(import), b = wall(isql), ac = cpu(import), bc = cpu(isql);
        std::printf("%d lines, %d runs each (ms)   wall: median     min    mean   cpu: median\n", lines, runs);
        std::printf("sonavex-util BREAKS                %8.1f %7.1f %7.1f        %8.1f\n", a.median, a.minimum,
                    a.mean, ac.median);
        std::printf("isql-fb, same INSERTs              %8.1f %7.1f %7.1f        %8.1f\n", b.median, b.minimum,
                    b.mean, bc.median);
        std::printf("ratio                              %8.2fx %6.2fx                %6.2fx  (goal <= 1.00x)\n",
                    a.median / b.median, a.minimum / b.minimum, ac.median / bc.median);
        return a.median <= b.median ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_breaks: %s\n", error.what());
        return 2;
    }
}
