// ATUALIZAAUDIO against isql-fb: the same update script (a table, a
// procedure behind SET TERM, INSERTs with some UPDATEs, about 20,000
// statements) runs once through the real program and once through
// `isql-fb -i`, each on a fresh embedded database of its own, a few times.
// Prints the wall-clock and processor times of every round, the medians and
// the ratios, and checks that both databases end up alike. The processor
// time (user + system of the child process) is the steadier figure on a
// busy machine.
//
//   bench_atualiza [statements=20000] [rounds=3] [path of sonavex-util]

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

QByteArray makeScript(const QString& database, int statements)
{
    QByteArray script;
    script.reserve(statements * 90);
    script += "CONNECT '" + QFile::encodeName(database) + "' USER 'SYSDBA' PASSWORD 'masterkey';\r\n";
    script += "CREATE TABLE TB_BENCH (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), VALOR INTEGER, "
              "DATA DATE);\r\n";
    script += "SET TERM ^ ;\r\n"
              "CREATE PROCEDURE P_BENCH_DOBRA (DE INTEGER, ATE INTEGER) AS\r\n"
              "BEGIN\r\n"
              "  UPDATE TB_BENCH SET VALOR = VALOR * 2 WHERE ID BETWEEN :DE AND :ATE;\r\n"
              "END^\r\n"
              "SET TERM ; ^\r\n";
    int done = 5; // the statements above, the SET TERMs counted
    int id = 0;
    const int body = statements - done - 2;
    for (int i = 0; i < body; ++i) {
        if (i % 10 == 9 && id > 0) {
            // Every tenth statement corrects an earlier row.
            script += "UPDATE TB_BENCH SET VALOR = VALOR + 7, NOME = 'Corrigido " + QByteArray::number(i) +
                      "' WHERE ID = " + QByteArray::number(id / 2 + 1) + ";\r\n";
        } else {
            ++id;
            script += "INSERT INTO TB_BENCH (ID, NOME, VALOR, DATA) VALUES (" + QByteArray::number(id) +
                      ", 'Comercial numero " + QByteArray::number(id) + "', " + QByteArray::number(id % 1000) +
                      ", '2024-" + QByteArray::number(id % 12 + 1) + "-" + QByteArray::number(id % 28 + 1) +
                      "');\r\n";
        }
    }
    script += "EXECUTE PROCEDURE P_BENCH_DOBRA 1, 100;\r\n";
    script += "COMMIT;\r\n";
    return script;
}

struct Times {
    qint64 wallMs = 0;
    qint64 cpuMs = 0;
};

// Output thrown away and errors into a file, so that the update's chatter
// costs nothing in this process.
bool runProcess(const QString& program, const QStringList& arguments, const QString& folder, Times* times)
{
    const bench::TimedRun run = bench::timeProgram(program, arguments, folder, 30 * 60 * 1000, folder + "/errors.txt");
    if (!run.finished)
        return false;
    times->wallMs = static_cast<qint64>(run.wallMs);
    times->cpuMs = std::llround(run.cpuMs);
    const bool ok = run.exitCode == 0;
    if (!ok)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), run.errors.left(2000).constData());
    return ok;
}

bool createDatabase(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    QFile script(folder + "/create.sql");
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("SET SQL DIALECT 1;\nCREATE DATABASE '" + QFile::encodeName(path) +
                 "' USER 'SYSDBA' PAGE_SIZE 8192;\n");
    script.close();
    Times ignored;
    return runProcess(QStringLiteral("isql-fb"), {"-q", "-i", script.fileName()}, folder, &ignored);
}

QString summary(const QString& path)
{
    bench::Connection connection(QFile::encodeName(path));
    fb::Statement& statement = connection.statement;
    statement.setSql({"SELECT COUNT(*), SUM(VALOR), SUM(CHAR_LENGTH(NOME)), MAX(DATA) FROM TB_BENCH"});
    statement.execute();
    QString text = QStringLiteral("%1 rows, sum %2, names %3, last %4")
                       .arg(statement.result(0).toString(), statement.result(1).toString(),
                            statement.result(2).toString(), statement.result(3).toDateTime().toString("yyyy-MM-dd"));
    connection.finish();
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int statements = arguments.size() > 1 ? arguments[1].toInt() : 20000;
    const int rounds = arguments.size() > 2 ? arguments[2].toInt() : 3;
    const QString executable =
        arguments.size() > 3 ? arguments[3] : bench::builtProgram();
    if (statements < 10 || rounds < 1 || !QFile::exists(executable)) {
        std::fprintf(stderr, "usage: bench_atualiza [statements>=10] [rounds>=1] [sonavex-util]\n");
        return 2;
    }

    QTemporaryDir work;
    // The program's folder is the folder of its executable: it gets a copy.
    const QString programFolder = work.filePath("programa");
    const QString isqlFolder = work.filePath("isql");
    QDir().mkpath(programFolder);
    QDir().mkpath(isqlFolder);
    const QString program = bench::copyProgram(executable, programFolder);
    if (program.isEmpty()) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(executable));
        return 1;
    }

    std::vector<qint64> ourWall, theirWall, ourCpu, theirCpu;
    QString ourSummary, theirSummary;
    std::printf("%d statements, %d rounds\n", statements, rounds);
    for (int round = 1; round <= rounds; ++round) {
        const QString ourDatabase = work.filePath(QStringLiteral("ours%1.fdb").arg(round));
        const QString theirDatabase = work.filePath(QStringLiteral("theirs%1.fdb").arg(round));
        if (!createDatabase(ourDatabase) || !createDatabase(theirDatabase)) {
            std::fprintf(stderr, "cannot create the databases\n");
            return 1;
        }
        QFile ourScript(programFolder + "/AtualizaAudio.sql");
        QFile theirScript(isqlFolder + "/AtualizaAudio.sql");
        if (!ourScript.open(QIODevice::WriteOnly) || !theirScript.open(QIODevice::WriteOnly))
            return 1;
        ourScript.write(makeScript(ourDatabase, statements));
        theirScript.write(makeScript(theirDatabase, statements));
        ourScript.close();
        theirScript.close();

        Times our, their;
        // Alternating the order keeps the disk cache from favouring one side.
        bool ok = true;
        if (round % 2) {
            ok = runProcess(program, {"ATUALIZAAUDIO"}, programFolder, &our) &&
                 runProcess("isql-fb", {"-q", "-i", theirScript.fileName()}, isqlFolder, &their);
        } else {
            ok = runProcess("isql-fb", {"-q", "-i", theirScript.fileName()}, isqlFolder, &their) &&
                 runProcess(program, {"ATUALIZAAUDIO"}, programFolder, &our);
        }
        if (!ok) {
            std::fprintf(stderr, "a run failed in round %d\n", round);
            return 1;
        }
        if (QFile::exists(ourScript.fileName()))
            std::fprintf(stderr, "warning: AtualizaAudio.sql was not deleted\n");
        ourWall.push_back(our.wallMs);
        theirWall.push_back(their.wallMs);
        ourCpu.push_back(our.cpuMs);
        theirCpu.push_back(their.cpuMs);
        ourSummary = summary(ourDatabase);
        theirSummary = summary(theirDatabase);
        std::printf("round %d: ATUALIZAAUDIO %lld ms (cpu %lld ms), isql-fb %lld ms (cpu %lld ms)\n", round,
                    static_cast<long long>(our.wallMs), static_cast<long long>(our.cpuMs),
                    static_cast<long long>(their.wallMs), static_cast<long long>(their.cpuMs));
    }
    auto report = [](const char* what, qint64 ourMedian, qint64 theirMedian) {
        std::printf("median %s: ATUALIZAAUDIO %lld ms, isql-fb %lld ms, ratio %.2fx (goal <= 1.0x)\n", what,
                    static_cast<long long>(ourMedian), static_cast<long long>(theirMedian),
                    theirMedian > 0 ? double(ourMedian) / double(theirMedian) : 0.0);
    };
    report("wall", bench::median(ourWall), bench::median(theirWall));
    report("cpu ", bench::median(ourCpu), bench::median(theirCpu));
    std::printf("ATUALIZAAUDIO database: %s\nisql-fb database:       %s\n", qPrintable(ourSummary),
                qPrintable(theirSummary));
    if (ourSummary != theirSummary) {
        std::printf("the databases differ\n");
        return 1;
    }
    return 0;
}
