// COMPROVANTES at volume: 500 contracts with 300 airings each in one month
// (150,000 airings), every contract's proof written unattended by the real
// program, against the same airings written as one proof ("Gerar Arquivo"'s
// layout over the whole month) in a process of its own. Both are timed start
// to exit and their peak memory read from /usr/bin/time -v.
// Goals: the run <= 60 s, <= 200 MB, <= 1.5x the one proof.
//
//   bench_comprovantes                      the benchmark
//   bench_comprovantes --one FOLDER         one proof of the month to FOLDER/one.pdf
//   bench_comprovantes --make-folder FOLDER the benchmark's program folder, to look at

#include "BenchSupport.h"
#include "airing/ProofExporter.h"
#include "airing/TDM_Irradiacao.h"
#include "db/ProgramFolder.h"
#include "db/TDMBanco.h"
#include "ui/Application.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

constexpr int contracts = 500;
constexpr int perContract = 300;
const QDate month(2026, 1, 1);

int oneMode(const QString& folder)
{
    db::ProgramFolder::setOverride(folder);
    TDMBanco banco;
    TDM_Irradiacao data(banco);
    airing::ProofSelection selection;
    selection.start = month;
    selection.end = month.addMonths(1).addDays(-1);
    // Written as COMPROVANTES writes each of its proofs: page by page.
    airing::ProofExporter(data, nullptr).writePdf(selection, folder + QStringLiteral("/one.pdf"));
    std::printf("%d\n", bench::pdfPageCount(folder + QStringLiteral("/one.pdf")));
    return 0;
}

void makeFolder(const QString& folder)
{
    const QString audio = folder + QStringLiteral("/audio.fdb");
    const QString adm = folder + QStringLiteral("/adm.fdb");
    const QString schema = QStringLiteral(SONAVEX_SOURCE_DIR "/schema/");
    auto create = [&](const QString& db, const QString& schemaFile, const QByteArray& rowsSql) {
        bench::createFilledDatabase(folder + QStringLiteral("/create.sql"), db, schemaFile, rowsSql);
    };
    const int rows = contracts * perContract;
    // Airing I belongs to contract MOD(I, 500), on day MOD(I / 500, 30), at a
    // time that grows through the day. Dialect 1 divides in floating point:
    // whole quotients are taken from I - MOD(I, n).
    create(audio, schema + QStringLiteral("audio.sql"),
           "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; DECLARE D INTEGER; DECLARE S INTEGER; "
           "BEGIN WHILE (I < " + QByteArray::number(rows) + ") DO BEGIN K = (I - MOD(I, " +
               QByteArray::number(contracts) + ")) / " + QByteArray::number(contracts) +
               "; D = MOD(K, 30); S = 21600 + (K - D) / 30 * 600 + MOD(I, 500); "
               "INSERT INTO TB_IRRADIACAO (IRR_CODIGO, IRR_CONTRATO, IRR_CLIENTE, IRR_BREAK, IRR_ARQUIVO, "
               "IRR_NOMEDISPOSITIVO, IRR_TEMPO, IRR_TIPO, IRR_DATA, IRR_HORA) VALUES (:I, "
               "CAST(CAST(10000 + MOD(:I, 500) AS INTEGER) AS VARCHAR(10)), 'Cliente ' || MOD(:I, 500) || ' Com' || ASCII_CHAR(233) || "
               "'rcio', LPAD(MOD((:S - MOD(:S, 3600)) / 3600, 24), 2, '0') || ':00', 'Comerciais/SPOT' || MOD(:I, 500) || '.WAV', "
               "'SPOT ' || MOD(:I, 500), '00:30', 'C', CAST('2026-01-01' AS DATE) + :D, "
               "LPAD(MOD((:S - MOD(:S, 3600)) / 3600, 24), 2, '0') || ':' || LPAD(MOD((:S - MOD(:S, 60)) / 60, 60), 2, '0') || ':' || "
               "LPAD(MOD(:S, 60), 2, '0')); I = I + 1; END END^\n");
    create(adm, schema + QStringLiteral("adm.sql"),
           "EXECUTE BLOCK AS BEGIN INSERT INTO TB_EMPRESA (EMP_CODIGO, EMP_LINHA1, EMP_LINHA2, EMP_LINHA3) VALUES "
           "(1, 'Radio Bench FM', 'Rua do Teste, 1', 'Cidade - UF'); END^\n");
    bench::writeFile(folder + QStringLiteral("/BaseAudio.ini"), bench::iniText(audio.toLocal8Bit()));
    bench::writeFile(folder + QStringLiteral("/BaseAdm.ini"), bench::iniText(adm.toLocal8Bit()));
}

struct Measured {
    double ms = 0;
    double cpuMs = 0; // user + system: what the run costs on a machine others share
    double peakMb = 0;
    QByteArray output;
};

Measured timed(const QString& program, const QStringList& arguments)
{
    QTemporaryDir scratch;
    const QString timeFile = scratch.filePath(QStringLiteral("time.txt"));
    const bench::TimedRun run = bench::timeProgram(
        QStringLiteral("/usr/bin/time"), QStringList{QStringLiteral("-v"), QStringLiteral("-o"), timeFile, program} + arguments);
    if (run.exitCode != 0) {
        std::fprintf(stderr, "%s %s failed: %s\n", qPrintable(program), qPrintable(arguments.join(' ')),
                     run.errors.constData());
        std::exit(2);
    }
    Measured measured;
    measured.ms = run.wallMs;
    measured.cpuMs = run.cpuMs;
    measured.output = run.output;
    QFile times(timeFile);
    times.open(QIODevice::ReadOnly);
    const QRegularExpression peak(QStringLiteral("Maximum resident set size \\(kbytes\\): (\\d+)"));
    measured.peakMb = peak.match(QString::fromLatin1(times.readAll())).captured(1).toDouble() / 1024.0;
    return measured;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--one"))
        return oneMode(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("--make-folder")) {
        makeFolder(args[2]);
        return 0;
    }

    QTemporaryDir dir;
    const QString folder = dir.path();
    std::printf("creating %d contracts x %d airings in %s...\n", contracts, perContract,
                qPrintable(month.toString(QStringLiteral("yyyy-MM"))));
    makeFolder(folder);
    const QString program = bench::copyProgram(bench::builtProgram(), folder);
    const QStringList task{QStringLiteral("COMPROVANTES"), month.toString(QStringLiteral("yyyy-MM")),
                           folder + QStringLiteral("/saida")};

    timed(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), folder}); // warm the page cache
    std::vector<Measured> ones;
    std::vector<Measured> batches;
    for (int i = 0; i < 2; ++i) {
        ones.push_back(timed(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), folder}));
        batches.push_back(timed(program, task));
    }
    auto fastest = [](const std::vector<Measured>& runs) {
        return *std::min_element(runs.begin(), runs.end(), [](const Measured& a, const Measured& b) { return a.ms < b.ms; });
    };
    const Measured one = fastest(ones);
    const Measured batch = fastest(batches);
    const int written = static_cast<int>(QDir(folder + QStringLiteral("/saida")).entryList({QStringLiteral("*.pdf")}).size());
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(folder + QStringLiteral("/saida")).entryInfoList({QStringLiteral("*.pdf")}))
        bytes += file.size();
    const double ratio = batch.ms / one.ms;
    const double cpuRatio = batch.cpuMs / one.cpuMs;
    std::printf("%-34s %10s %10s %10s\n", "", "wall ms", "cpu ms", "peak MB");
    std::printf("%-34s %10.1f %10.1f %10.1f   (%s pages, %.1f MB)\n", "one proof of the 150,000 airings", one.ms,
                one.cpuMs, one.peakMb, one.output.trimmed().constData(),
                QFileInfo(folder + QStringLiteral("/one.pdf")).size() / 1048576.0);
    std::printf("%-34s %10.1f %10.1f %10.1f   (%d proofs, %.1f MB)\n", "COMPROVANTES, one per contract", batch.ms,
                batch.cpuMs, batch.peakMb, written, bytes / 1048576.0);
    const bool met = batch.ms <= 60000 && batch.peakMb <= 200 && ratio <= 1.5 && written == contracts;
    std::printf("ratio %.2fx wall, %.2fx cpu (goals: <= 60 s, <= 200 MB, <= 1.5x, %d proofs: %s)\n", ratio, cpuRatio,
                contracts, met ? "met" : "NOT MET");
    return met ? 0 : 1;
}
