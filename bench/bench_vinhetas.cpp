// GERATXTVINHETAS over a large jingle library, process start to exit, side
// by side with isql-fb writing the same SELECT to a file with OUTPUT.
//
//   bench_vinhetas [rows=200000] [runs=3]
//
// Builds an embedded audio database with the rows in a temporary program
// folder next to a copy of sonavex-util (taken from this program's folder),
// runs both programs alternately and prints the median times. Exits with 1
// when the program takes more than half of isql's time.

#include "fb/Client.h"
#include "fb/Database.h"
#include "fb/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void createDatabase(const QString& path, int rows)
{
    fb::Status status;
    const QByteArray create = "CREATE DATABASE '" + QFile::encodeName(path) + "' USER 'SYSDBA' PAGE_SIZE 8192";
    Firebird::IAttachment* attachment = fb::util()->executeCreateDatabase(
        &status, static_cast<unsigned>(create.size()), create.constData(), 1, nullptr);
    attachment->detach(&status);

    fb::Database database;
    database.setLocation(QFile::encodeName(path));
    fb::Transaction transaction;
    transaction.setDatabase(&database);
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
    transaction.commit();
    database.close();
}

struct Timed {
    double seconds = 0;
    int exitCode = -1;
    QByteArray errors;
};

Timed timeProcess(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    Timed timed;
    timed.seconds = clock.nsecsElapsed() / 1e9;
    timed.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    timed.errors = process.readAllStandardError();
    return timed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int rows = arguments.size() > 1 ? arguments[1].toInt() : 200000;
    const int runs = arguments.size() > 2 ? arguments[2].toInt() : 3;

    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("sonavex-util"));
    if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/sonavex-util"), program)) {
        std::fprintf(stderr, "sonavex-util not found beside this program\n");
        return 2;
    }
    const QString database = folder.filePath(QStringLiteral("audio.fdb"));
    std::printf("building %d rows of TB_VINHETAS...\n", rows);
    createDatabase(database, rows);
    QFile ini(folder.filePath(QStringLiteral("BaseAudio.ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write("[BANCO]\r\nCAMINHO=" + QFile::encodeName(database) + "\r\n");
    ini.close();
    QDir(folder.path()).mkdir(QStringLiteral("txt"));

    const QString isqlOutput = folder.filePath(QStringLiteral("isql-output.txt"));
    const QString script = folder.filePath(QStringLiteral("select.sql"));
    QFile scriptFile(script);
    scriptFile.open(QIODevice::WriteOnly);
    scriptFile.write("OUTPUT " + QFile::encodeName(isqlOutput) +
                     ";\nSELECT VIN_CODIGO, VIN_NOME, VIN_TEMPO, VIN_TIPO, VIN_ARQUIVO, VIN_SEGUNDOS "
                     "FROM TB_VINHETAS ORDER BY VIN_CODIGO;\nOUTPUT;\n");
    scriptFile.close();

    std::vector<double> ours, isql;
    for (int run = 0; run <= runs; ++run) { // the first round warms the caches and is not counted
        Timed list = timeProcess(program, {QStringLiteral("GERATXTVINHETAS")}, folder.path());
        Timed select = timeProcess(QStringLiteral("isql-fb"),
                                   {QStringLiteral("-q"), QStringLiteral("-u"), QStringLiteral("SYSDBA"),
                                    QStringLiteral("-i"), script, database},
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
            ours.push_back(list.seconds);
            isql.push_back(select.seconds);
        }
        std::printf("round %d: sonavex-util %.3f s, isql-fb %.3f s%s\n", run, list.seconds, select.seconds,
                    run == 0 ? " (warm-up)" : "");
    }
    const double ratio = median(ours) / median(isql);
    std::printf("rows %d: GERATXTVINHETAS %.3f s, isql-fb OUTPUT %.3f s (isql file %lld bytes), ratio %.2f "
                "(goal <= 0.50)\n",
                rows, median(ours), median(isql), static_cast<long long>(QFileInfo(isqlOutput).size()), ratio);
    return ratio <= 0.5 ? 0 : 1;
}
