// Times the script runner against isql-fb on the same 20,000-statement update
// script (a table, INSERTs, some UPDATEs, a procedure behind SET TERM), each
// on a fresh embedded database of its own. Goal: at most 1.0x isql's time.
//
//   bench_script_runner [statements]

#include "BenchSupport.h"
#include "fb/script/ScriptRunner.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QByteArray makeScript(const QByteArray& database, int statements)
{
    QByteArray script = "CREATE DATABASE '" + database + "' USER 'SYSDBA';\n"
                        "CREATE TABLE TB_BENCH (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), TEMPO VARCHAR(5));\n"
                        "SET TERM ^ ;\n"
                        "CREATE PROCEDURE MARCA (N INTEGER) AS\n"
                        "BEGIN\n"
                        "  UPDATE TB_BENCH SET TEMPO = '00:01' WHERE ID = :N;\n"
                        "END^\n"
                        "SET TERM ; ^\n";
    for (int i = 1; i <= statements; ++i) {
        if (i % 10 == 0)
            script += "UPDATE TB_BENCH SET NOME = NOME || ';' WHERE ID = " + QByteArray::number(i - 1) + ";\n";
        else if (i % 97 == 0)
            script += "EXECUTE PROCEDURE MARCA(" + QByteArray::number(i - 2) + ");\n";
        else
            script += "INSERT INTO TB_BENCH VALUES (" + QByteArray::number(i) + ", 'Vinheta /* " + QByteArray::number(i)
                      + " */ it''s', '00:30'); -- row " + QByteArray::number(i) + "\n";
    }
    script += "COMMIT;\n";
    return script;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int statements = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    QTemporaryDir folder;

    const QString isqlScript = folder.filePath("isql.sql");
    QFile isqlFile(isqlScript);
    if (!isqlFile.open(QIODevice::WriteOnly))
        return 2;
    isqlFile.write(makeScript(QFile::encodeName(folder.filePath("isql.fdb")), statements));
    isqlFile.close();

    const double isqlSeconds = bench::timeProgram("/usr/bin/isql-fb", {"-q", "-i", isqlScript}).wallMs / 1000.0;

    fb::ScriptRunner runner;
    int errors = 0;
    runner.setErrorHandler([&](const QString& text, const QByteArray&) {
        if (errors++ == 0)
            std::fprintf(stderr, "runner error: %s\n", text.toLocal8Bit().constData());
        return true;
    });
    runner.setScript(makeScript(QFile::encodeName(folder.filePath("runner.fdb")), statements));
    QElapsedTimer timer;
    timer.start();
    runner.execute();
    runner.close();
    const double runnerSeconds = double(timer.elapsed()) / 1000.0;

    std::printf("statements: %d\nisql-fb -i: %.2f s\nscript runner: %.2f s (%d errors)\nratio: %.2fx isql\n",
                statements, isqlSeconds, runnerSeconds, errors, runnerSeconds / isqlSeconds);
    return runnerSeconds <= isqlSeconds && errors == 0 ? 0 : 1;
}
