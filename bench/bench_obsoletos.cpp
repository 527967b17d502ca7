// "Mover arquivos" of MOVEROBSOLETOS over growing audio folders: the cost
// must grow with the number of entries, not with its square.
//
//   bench_obsoletos [smaller=20000] [larger=40000] [runs=3]
//
// For each size, a temporary program folder gets that many entries spread
// over the four audio folders, half of them in use (named, in capitals, by
// txt/Comerciais.txt or by TB_VINHETAS rows of the folder's type), and an
// embedded audio database. The window runs in this process on the offscreen
// platform; the press is timed on its own (median of the runs, each on a
// fresh folder). Exits with 1 when the larger size costs more than 2.6 times
// the smaller.

#include "BenchSupport.h"
#include "db/ProgramFolder.h"
#include "db/TDMBanco.h"
#include "library/TDM_Obsoletos.h"
#include "library/TFrmMoveObsoletos.h"
#include "ui/Application.h"
#include "ui/ScriptedAnswerer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr const char* folders[] = {"Comerciais", "Vinhetas", "Trilhas", "Locucoes"};
constexpr const char* types[] = {nullptr, "V", "S", "L"};

QString entryName(int folder, int i)
{
    return QStringLiteral("%1_audio_%2.mp3")
        .arg(QString::fromLatin1(folders[folder]).toLower())
        .arg(i, 6, 10, QLatin1Char('0'));
}

void createDatabase(const QString& path, int perFolder)
{
    bench::createEmptyDatabase(path);
    bench::Connection connection(QFile::encodeName(path));
    fb::Database& database = connection.database;
    fb::Transaction& transaction = connection.transaction;
    for (const char* ddl :
         {"CREATE TABLE TB_VINHETAS (VIN_CODIGO INTEGER NOT NULL, VIN_NOME VARCHAR(45), VIN_TEMPO VARCHAR(5), "
          "VIN_TIPO VARCHAR(1), VIN_ARQUIVO VARCHAR(256), CAV_CODIGO INTEGER, VIN_SEGUNDOS INTEGER, "
          "CONSTRAINT PK_TB_VINHETAS PRIMARY KEY (VIN_CODIGO))",
          "CREATE TABLE TB_DISPOSITIVO (DIS_CODIGO INTEGER NOT NULL, DIS_NOME VARCHAR(45), DIS_ARQUIVO VARCHAR(128), "
          "DIS_TEMPO VARCHAR(5), DIS_TIPO VARCHAR(1), CONSTRAINT PK_TB_DISPOSITIVO PRIMARY KEY (DIS_CODIGO))",
          "CREATE GENERATOR GEN_DISPOSITIVO"}) {
        database.executeImmediate(transaction.handle(), ddl);
        transaction.commit();
    }
    // Every second entry of each jingle folder is in use, named in capitals.
    for (int folder = 1; folder < 4; ++folder) {
        const QByteArray prefix = QByteArray(folders[folder]).toUpper() + "_AUDIO_";
        database.executeImmediate(
            transaction.handle(),
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + QByteArray::number(perFolder) +
                ") DO BEGIN INSERT INTO TB_VINHETAS (VIN_CODIGO, VIN_NOME, VIN_TIPO, VIN_ARQUIVO) VALUES (" +
                QByteArray::number(folder * 10000000) + " + :I, 'Vinheta ' || :I, '" + types[folder] + "', '" +
                prefix + "' || LPAD(:I, 6, '0') || '.MP3'); I = I + 2; END END");
        transaction.commit();
    }
    database.close();
}

struct Sample {
    double pressSeconds = 0;
    double showSeconds = 0;
    QString message;
};

Sample runOnce(int entries)
{
    const int perFolder = entries / 4;
    QTemporaryDir dir;
    db::ProgramFolder::setOverride(dir.path());
    const QString database = dir.filePath(QStringLiteral("audio.fdb"));
    createDatabase(database, perFolder);
    auto write = [&](const QString& relative, const QByteArray& content) {
        bench::writeFile(dir.filePath(relative), content);
    };
    write(QStringLiteral("BaseAudio.ini"), bench::iniText(QFile::encodeName(database)));
    QDir(dir.path()).mkdir(QStringLiteral("txt"));
    QByteArray list;
    for (int i = 0; i < perFolder; i += 2) {
        const QByteArray name = entryName(0, i).toUpper().toLatin1();
        list += name + QByteArray(90 - name.size(), ' ') + "Cliente " + QByteArray::number(i) + "\r\n";
    }
    write(QStringLiteral("txt/Comerciais.txt"), list);
    for (int folder = 0; folder < 4; ++folder) {
        QDir(dir.path()).mkdir(QString::fromLatin1(folders[folder]));
        for (int i = 0; i < perFolder; ++i)
            write(QString::fromLatin1(folders[folder]) + QLatin1Char('/') + entryName(folder, i), "audio");
    }

    Sample sample;
    {
        ui::ScriptedAnswerer answers;
        TDMBanco banco;
        TDM_Obsoletos dataModule(banco);
        TFrmMoveObsoletos window(&dataModule);
        QElapsedTimer clock;
        clock.start();
        window.show(); // reloads TB_DISPOSITIVO from the list
        sample.showSeconds = clock.nsecsElapsed() / 1e9;
        clock.restart();
        window.SBMoveObsoletosClick();
        sample.pressSeconds = clock.nsecsElapsed() / 1e9;
        sample.message = answers.texts().value(0);
        window.hide();
    }
    ui::Application::clearTerminate();
    db::ProgramFolder::setOverride(QString());
    return sample;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application application(argc, argv);
    const QStringList arguments = application.arguments();
    const int sizes[] = {arguments.size() > 1 ? arguments[1].toInt() : 20000,
                         arguments.size() > 2 ? arguments[2].toInt() : 40000};
    const int runs = arguments.size() > 3 ? arguments[3].toInt() : 3;

    double medians[2];
    for (int s = 0; s < 2; ++s) {
        std::vector<double> presses, shows;
        for (int run = 0; run < runs; ++run) {
            const Sample sample = runOnce(sizes[s]);
            const QString expected =
                QString::number(sizes[s] / 2) + QStringLiteral(" arquivo(s) movido(s) com sucesso!");
            if (sample.message != expected) {
                std::fprintf(stderr, "unexpected message: %s\n", qPrintable(sample.message));
                return 2;
            }
            presses.push_back(sample.pressSeconds);
            shows.push_back(sample.showSeconds);
            std::printf("%d entries, run %d: press %.3f s (list reload on show %.3f s)\n", sizes[s], run + 1,
                        sample.pressSeconds, sample.showSeconds);
        }
        medians[s] = bench::median(presses);
        std::printf("%d entries: press %.3f s (median), reload %.3f s\n", sizes[s], medians[s], bench::median(shows));
    }
    const double ratio = medians[1] / medians[0];
    std::printf("press %d / %d entries: %.2f (size ratio %.2f, goal about 2)\n", sizes[1], sizes[0], ratio,
                double(sizes[1]) / sizes[0]);
    return ratio <= 1.3 * sizes[1] / sizes[0] ? 0 : 1;
}
