// GERATXTVINHETAS over a large jingle library, process start to exit, side
// by side with isql-fb writing the same SELECT to a file with OUTPUT.
//
//   bench_vinhetas [rows=200000] [runs=3]
//
// Builds an embedded audio database with the rows in a temporary program
// folder next to a copy of sonavex-util (taken from this program's folder),
// runs both programs alternately and prints the median times. Exits with 1
// when the program takes more than half of isql's time.

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

void createDatabase(const QString& path, int rows)
{
    bench::createEmptyDatabase(path);
    bench::Connection connection(QFile::encodeName(path));
    fb::Database& database = connection.database;
    fb::Transaction& transaction = connection.transaction;
    database.executeImmediate(transaction.handle(),
                              "CREATE TABLE TB_VINHETAS (VIN_CODIGO INTEGER NOT NULL, VIN_NOME VARCHAR(45), "
                              "VIN_TEMPO VARCHAR(5), VIN_TIPO VARCHAR(1), VIN_ARQUIVO VARCHAR(256), "
                              "CAV_CODIGO INTEGER, VIN_SEGUNDOS INTEGER, "
                              "CONSTRAINT PK_TB_VINHETAS PRIMARY KEY (VIN_CODIGO))");
    transaction.commit();
    database.executeImmediate(
        transaction.handle(),
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + QByteArray::number(rows) +
            ") DO BEGIN INSERT INTO TB_VINHETAS VALUES (:I, 'Vinheta ' || :I || ' da programacao', "
            "'00:' || CAST(10 + MOD(:I, 50) AS INTEGER), SUBSTRING('VSL' FROM MOD(:I, 3) + 1 FOR 1), "
            "'vinheta_' || :I || '_versao_final_' || CAST(MOD(:I, 7) AS INTEGER) || '.mp3', "
            "MOD(:I, 20), MOD(:I, 300)); "
            "I = I + 1; END END");
    connection.finish();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int rows = arguments.size() > 1 ? arguments[1].toInt() : 200000;
    const int runs = arguments.size() > 2 ? arguments[2].toInt() : 3;

    QTemporaryDir folder;
    const QString program = bench::copyProgram(bench::builtProgram(), folder.path());
    if (program.isEmpty()) {
        std::fprintf(stderr, "sonavex-util not found beside this program\n");
        return 2;
    }
    const QString database = folder.filePath(QStringLiteral("audio.fdb"));
    std::printf("building %d rows of TB_VINHETAS...\n", rows);
    createDatabase(database, rows);
    bench::writeFile(folder.filePath(QStringLiteral("BaseAudio.ini")), bench::iniText(QFile::encodeName(database)));
    QDir(folder.path()).mkdir(QStringLiteral("txt"));

    const QString isqlOutput = folder.filePath(QStringLiteral("isql-output.txt"));
    const QString script = folder.filePath(QStringLiteral("select.sql"));
    bench::writeFile(script, "OUTPUT " + QFile::encodeName(isqlOutput) +
                                 ";\nSELECT VIN_CODIGO, VIN_NOME, VIN_TEMPO, VIN_TIPO, VIN_ARQUIVO, VIN_SEGUNDOS "
                                 "FROM TB_VINHETAS ORDER BY VIN_CODIGO;\nOUTPUT;\n");

    std::vector<double> ours, isql;
    for (int run = 0; run <= runs; ++run) { // the first round warms the caches and is not counted
        const bench::TimedRun list = bench::timeProgram(program, {QStringLiteral("GERATXTVINHETAS")}, folder.path());
        const bench::TimedRun select = bench::timeProgram(QStringLiteral("isql-fb"),
                                                          {QStringLiteral("-q"), QStringLiteral("-u"),
                                                           QStringLiteral("SYSDBA"), QStringLiteral("-i"), script,
                                                           database},
                                                          folder.path());
        if (list.exitCode != 0 || select.exitCode != 0) {
            std::fprintf(stderr, "a run failed: sonavex-util %d, isql-fb %d\n%s\n", list.exitCode, select.exitCode,
                         list.errors.constData());
            return 2;
        }
        const qint64 expected = qint64(rows) * 329;
        if (QFileInfo(folder.filePath(QStringLiteral("txt/vinhetas.txt"))).size() != expected) {
            std::fprintf(stderr, "vinhetas.txt has not %lld bytes\n", static_cast<long long>(expected));
            return 2;
        }
        if (run > 0) {
            ours.push_back(list.wallMs / 1e3);
            isql.push_back(select.wallMs / 1e3);
        }
        std::printf("round %d: sonavex-util %.3f s, isql-fb %.3f s%s\n", run, list.wallMs / 1e3, select.wallMs / 1e3,
                    run == 0 ? " (warm-up)" : "");
    }
    const double ratio = bench::median(ours) / bench::median(isql);
    std::printf("rows %d: GERATXTVINHETAS %.3f s, isql-fb OUTPUT %.3f s (isql file %lld bytes), ratio %.2f "
                "(goal <= 0.50)\n",
                rows, bench::median(ours), bench::median(isql), static_cast<long long>(QFileInfo(isqlOutput).size()),
                ratio);
    return ratio <= 0.5 ? 0 : 1;
}
