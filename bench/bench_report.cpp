// The airing proof at volume: the proof of "Visualizar" over 10,000 / 50,000
// / 100,000 airings written as PDF, page by page as "Gerar Arquivo" and
// COMPROVANTES write theirs, and laid out whole then written as before, each
// in a process of its own measured by /usr/bin/time -v (peak memory), against
// isql-fb fetching the same rows into a file; and "Visualizar" on 100,000
// airings as the operator sees it: the time to the first page painted, and
// to the page count final.
//
// Other modes, used by the benchmark itself and by scripts/demo:
//   bench_report --proof FOLDER ROWS       one proof to FOLDER/proof.pdf page by page, prints "ms pages"
//   bench_report --proof-whole FOLDER ROWS the same, laid out whole first
//   bench_report --preview FOLDER ROWS     prints "first-page-ms count-final-ms longest-turn-ms pages": the
//                                          first two from the click, the last of the event loop meanwhile
//   bench_report --demo-pdf FOLDER OUTPUT  the demo station's contract proof through "Gerar Arquivo"
//   bench_report --make-folder FOLDER ROWS the benchmark's program folder, to look at

#include "BenchSupport.h"
#include "airing/ProofExporter.h"
#include "airing/ProofPrinter.h"
#include "airing/ProofReport.h"
#include "airing/TDM_Irradiacao.h"
#include "db/ProgramFolder.h"
#include "db/TDMBanco.h"
#include "fb/Dataset.h"
#include "report/export/PdfDevice.h"
#include "reportui/PreviewDialog.h"
#include "ui/Application.h"
#include "ui/FileDialogService.h"

#include <QAbstractButton>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

namespace {

constexpr int rowsPerDay = 500;
const QDate firstDay(2026, 1, 1);

airing::ProofSelection periodFor(int rows)
{
    airing::ProofSelection selection;
    selection.start = firstDay;
    selection.end = firstDay.addDays((rows + rowsPerDay - 1) / rowsPerDay - 1);
    return selection;
}

// The period's proof of "Visualizar" written as PDF the way "Gerar Arquivo"
// and COMPROVANTES write theirs: laid out and written page by page.
int proofMode(const QString& folder, int rows)
{
    db::ProgramFolder::setOverride(folder);
    TDMBanco banco;
    TDM_Irradiacao data(banco);
    QElapsedTimer timer;
    timer.start();
    airing::ProofReport proof(data);
    airing::ProofPrinter(data, folder, nullptr).load(proof, periodFor(rows));
    report::PdfDevice().writeReportToFile(proof.report(), proof.subject(), folder + QStringLiteral("/proof.pdf"));
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("%.1f %d\n", ms, bench::pdfPageCount(folder + QStringLiteral("/proof.pdf")));
    return 0;
}

// The same proof laid out whole, then written: how the PDF was written before
// it went page by page, kept for comparison.
int wholeProofMode(const QString& folder, int rows)
{
    db::ProgramFolder::setOverride(folder);
    TDMBanco banco;
    TDM_Irradiacao data(banco);
    QElapsedTimer timer;
    timer.start();
    const report::Document document = airing::ProofPrinter(data, folder, nullptr).prepare(periodFor(rows));
    report::PdfDevice().writeToFile(document, folder + QStringLiteral("/proof.pdf"));
    std::printf("%.1f %zu\n", timer.nsecsElapsed() / 1e6, document.pages.size());
    return 0;
}

int previewMode(const QString& folder, int rows)
{
    db::ProgramFolder::setOverride(folder);
    TDMBanco banco;
    TDM_Irradiacao data(banco);
    // "Visualizar" as the button runs it (query, template, layout started,
    // preview made over it), the preview shown non-modally so that the
    // measurement goes on while it lays the rest out.
    QElapsedTimer timer;
    timer.start();
    airing::ProofPrinter printer(data, folder, nullptr);
    report::PreviewDialog& preview = printer.openPreview(periodFor(rows));
    preview.show();
    QWidget* view = preview.findChild<QWidget*>(QStringLiteral("pageView"));
    view->repaint();
    const double firstPageMs = timer.nsecsElapsed() / 1e6;
    // The rest laid out by the preview's slices, between paints and keys:
    // the longest turn of the event loop is how long a key may wait.
    double longestTurnMs = 0;
    QElapsedTimer turn;
    while (!preview.countFinal() && preview.isVisible()) {
        turn.start();
        QCoreApplication::processEvents();
        longestTurnMs = std::max(longestTurnMs, turn.nsecsElapsed() / 1e6);
    }
    preview.rethrowFailure();
    const double finalMs = timer.nsecsElapsed() / 1e6;
    std::printf("%.1f %.1f %.1f %d\n", firstPageMs, finalMs, longestTurnMs, preview.pageCount());
    return 0;
}

int demoMode(const QString& folder, const QString& output)
{
    db::ProgramFolder::setOverride(folder);
    TDMBanco banco;
    TDM_Irradiacao data(banco);
    data.Q_Clientes->open();
    airing::ProofSelection selection;
    selection.end = QDate::currentDate();
    selection.start = selection.end.addDays(-20);
    selection.byClient = true;
    selection.contract = data.Q_Clientes->fieldByName(QStringLiteral("IRR_CONTRATO")).asBytes();
    selection.client = data.Q_Clientes->fieldByName(QStringLiteral("IRR_CLIENTE")).asBytes();
    // "Gerar Arquivo" as a user answers it: file, PDF, the name given.
    ui::FileDialogService::scriptAnswers({{output, QString()}});
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            if (auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("okButton")))
                ok->click();
    });
    airing::ProofExporter exporter(data, nullptr);
    const QString written = exporter.run(selection);
    if (written.isEmpty()) {
        std::fprintf(stderr, "the proof was not written\n");
        return 1;
    }
    std::printf("%s\n", qPrintable(written));
    return 0;
}

// The benchmark's program folder: the templates, an audio database with
// airings spread 500 a day, an administrative database with the station.
void makeFolder(const QString& folder, int rows)
{
    const QString audio = folder + QStringLiteral("/audio.fdb");
    const QString adm = folder + QStringLiteral("/adm.fdb");
    const QString schema = QStringLiteral(SONAVEX_SOURCE_DIR "/schema/");
    auto create = [&](const QString& db, const QString& schemaFile, const QByteArray& rowsSql) {
        bench::createFilledDatabase(folder + QStringLiteral("/create.sql"), db, schemaFile, rowsSql);
    };
    create(audio, schema + QStringLiteral("audio.sql"),
           // Dialect 1 divides in floating point: whole quotients are taken from I - MOD(I, n).
           "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE D INTEGER; DECLARE C INTEGER; DECLARE B VARCHAR(2); "
           "BEGIN WHILE (I < " + QByteArray::number(rows) + ") DO BEGIN D = (I - MOD(I, " +
               QByteArray::number(rowsPerDay) + ")) / " + QByteArray::number(rowsPerDay) +
               "; C = 1000 + MOD(I, 37); B = LPAD(MOD((I - MOD(I, 20)) / 20, 24), 2, '0'); "
               "INSERT INTO TB_IRRADIACAO (IRR_CODIGO, IRR_CONTRATO, IRR_CLIENTE, IRR_BREAK, IRR_ARQUIVO, "
               "IRR_NOMEDISPOSITIVO, IRR_TEMPO, IRR_TIPO, IRR_DATA, IRR_HORA) VALUES (:I, CAST(:C AS VARCHAR(10)), "
               "'Cliente ' || MOD(:I, 37), :B || ':00', 'Comerciais/SPOT' || MOD(:I, 91) || '.WAV', "
               "'Comercial numero ' || MOD(:I, 91), '00:30', 'C', CAST('2026-01-01' AS DATE) + :D, "
               ":B || ':' || LPAD(MOD(:I, 60), 2, '0') || ':' || LPAD(MOD(:I * 7, 60), 2, '0')); "
               "I = I + 1; END END^\n");
    create(adm, schema + QStringLiteral("adm.sql"),
           "EXECUTE BLOCK AS BEGIN INSERT INTO TB_EMPRESA (EMP_CODIGO, EMP_LINHA1, EMP_LINHA2, EMP_LINHA3) VALUES "
           "(1, 'Radio Bench FM', 'Rua do Teste, 1', 'Cidade - UF'); END^\n");
    bench::writeFile(folder + QStringLiteral("/BaseAudio.ini"), bench::iniText(audio.toLocal8Bit()));
    bench::writeFile(folder + QStringLiteral("/BaseAdm.ini"), bench::iniText(adm.toLocal8Bit()));
    QDir().mkpath(folder + QStringLiteral("/Relatorios"));
    const QDir templates(QStringLiteral(SONAVEX_SOURCE_DIR "/Relatorios"));
    for (const QString& name : templates.entryList({QStringLiteral("*.rtm")}))
        QFile::copy(templates.filePath(name), folder + QStringLiteral("/Relatorios/") + name);
}

struct Measured {
    double ms = 0;
    QString second;
    QString third;
    double peakMb = 0;
};

Measured runSelf(const QStringList& arguments)
{
    QTemporaryDir scratch;
    const QString timeFile = scratch.filePath(QStringLiteral("time.txt"));
    const bench::TimedRun run =
        bench::timeProgram(QStringLiteral("/usr/bin/time"),
                           QStringList{QStringLiteral("-v"), QStringLiteral("-o"), timeFile,
                                       QCoreApplication::applicationFilePath()} +
                               arguments);
    if (run.exitCode != 0) {
        std::fprintf(stderr, "bench_report %s failed: %s\n", qPrintable(arguments.join(' ')), run.errors.constData());
        std::exit(2);
    }
    Measured measured;
    const QStringList words = QString::fromLatin1(run.output).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    measured.ms = words.value(0).toDouble();
    measured.second = words.value(1).trimmed();
    measured.third = words.value(2).trimmed();
    QFile times(timeFile);
    times.open(QIODevice::ReadOnly);
    const QRegularExpression peak(QStringLiteral("Maximum resident set size \\(kbytes\\): (\\d+)"));
    measured.peakMb = peak.match(QString::fromLatin1(times.readAll())).captured(1).toDouble() / 1024.0;
    return measured;
}

double isqlFetch(const QString& folder, int rows)
{
    const airing::ProofSelection period = periodFor(rows);
    bench::writeFile(folder + QStringLiteral("/select.sql"),
                     "CONNECT '" + (folder + QStringLiteral("/audio.fdb")).toLocal8Bit() +
                         "' USER 'SYSDBA';\nSELECT * FROM TB_IRRADIACAO WHERE IRR_DATA >= '" +
                         period.start.toString(Qt::ISODate).toLatin1() + " 00:00:00' AND IRR_DATA <= '" +
                         period.end.toString(Qt::ISODate).toLatin1() + " 23:59:59' ORDER BY IRR_DATA, IRR_HORA;\n");
    return bench::bestOf(3, [&] {
        bench::isql(folder + QStringLiteral("/select.sql"), folder + QStringLiteral("/isql-out.txt"));
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--proof"))
        return proofMode(args[2], args[3].toInt());
    if (args.size() == 4 && args[1] == QLatin1String("--proof-whole"))
        return wholeProofMode(args[2], args[3].toInt());
    if (args.size() == 4 && args[1] == QLatin1String("--preview"))
        return previewMode(args[2], args[3].toInt());
    if (args.size() == 4 && args[1] == QLatin1String("--demo-pdf"))
        return demoMode(args[2], args[3]);
    if (args.size() == 4 && args[1] == QLatin1String("--make-folder")) {
        makeFolder(args[2], args[3].toInt());
        return 0;
    }

    QTemporaryDir dir;
    const QString folder = dir.path();
    std::printf("creating 100000 airings...\n");
    makeFolder(folder, 100000);

    // Best of three runs of a mode, after one that warms the page cache.
    auto bestRun = [&](const QString& mode, int rows) {
        runSelf({mode, folder, QString::number(rows)});
        std::vector<Measured> runs;
        for (int i = 0; i < 3; ++i)
            runs.push_back(runSelf({mode, folder, QString::number(rows)}));
        return *std::min_element(runs.begin(), runs.end(),
                                 [](const Measured& a, const Measured& b) { return a.ms < b.ms; });
    };
    std::printf("%-8s %-13s %10s %8s %10s %10s %8s\n", "rows", "written", "proof ms", "pages", "peak MB", "isql ms",
                "ratio");
    std::vector<std::pair<int, double>> costs;
    for (int rows : {10000, 50000, 100000}) {
        const double isqlMs = isqlFetch(folder, rows);
        const Measured whole = bestRun(QStringLiteral("--proof-whole"), rows);
        const Measured paged = bestRun(QStringLiteral("--proof"), rows);
        std::printf("%-8d %-13s %10.1f %8s %10.1f %10.1f %8.2f\n", rows, "laid out whole", whole.ms,
                    qPrintable(whole.second), whole.peakMb, isqlMs, whole.ms / isqlMs);
        const bool goal = rows == 100000;
        const bool met = paged.ms / isqlMs <= 3.0 && paged.peakMb <= 150;
        std::printf("%-8d %-13s %10.1f %8s %10.1f %10.1f %8.2f%s\n", rows, "page by page", paged.ms,
                    qPrintable(paged.second), paged.peakMb, isqlMs, paged.ms / isqlMs,
                    goal ? (met ? "  (goals <= 3x, <= 150 MB: met)" : "  (goals <= 3x, <= 150 MB: NOT MET)") : "");
        costs.emplace_back(rows, paged.ms);
    }
    std::printf("page by page, cost per 1,000 rows: %.1f ms (10k), %.1f ms (50k), %.1f ms (100k)\n",
                costs[0].second / 10, costs[1].second / 50, costs[2].second / 100);

    // "Visualizar" on 100,000 airings: the best of three for each figure.
    std::vector<Measured> previews;
    for (int i = 0; i < 3; ++i)
        previews.push_back(runSelf({QStringLiteral("--preview"), folder, QStringLiteral("100000")}));
    double firstPageMs = previews[0].ms;
    double finalMs = previews[0].second.toDouble();
    double longestTurnMs = previews[0].third.toDouble();
    for (const Measured& run : previews) {
        firstPageMs = std::min(firstPageMs, run.ms);
        finalMs = std::min(finalMs, run.second.toDouble());
        longestTurnMs = std::min(longestTurnMs, run.third.toDouble());
    }
    std::printf("preview of 100000 rows: first page painted %.1f ms after \"Visualizar\" (goal <= 500 ms: %s); "
                "page count final after %.1f ms, the event loop's longest turn meanwhile %.1f ms\n",
                firstPageMs, firstPageMs <= 500 ? "met" : "NOT MET", finalMs, longestTurnMs);
    return 0;
}
