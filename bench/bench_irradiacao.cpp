// The airing proof search window on a million-row airing log against isql-fb
// running the same statements to the end, on the same embedded database:
// opening the window (three list queries, first screen of each grid), one
// keystroke in the search box, a burst of ten keystrokes, and the memory
// taken by scrolling a 100,000-row list to its end.

#include "BenchSupport.h"
#include "airing/TDM_Irradiacao.h"
#include "airing/TFrmIrradicao.h"
#include "db/ProgramFolder.h"
#include "db/TDMBanco.h"
#include "fb/Dataset.h"
#include "ui/Application.h"
#include "ui/DataGridView.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QGroupBox>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// TB_IRRADIACAO with `rows` airings: `contracts` contracts, `devices` device names, 48 blocks.
void createLog(const QString& path, int rows, int contracts, int devices)
{
    const QString script = path + ".sql";
    bench::writeFile(script,
                     "CREATE DATABASE '" + path.toLocal8Bit() + "' USER 'SYSDBA' PAGE_SIZE 8192;\n"
                     "CREATE TABLE TB_IRRADIACAO (IRR_CODIGO INTEGER NOT NULL PRIMARY KEY, IRR_CONTRATO "
                     "VARCHAR(10), IRR_CLIENTE VARCHAR(45), IRR_BREAK VARCHAR(5), IRR_ARQUIVO VARCHAR(256), "
                     "IRR_NOMEDISPOSITIVO VARCHAR(45), IRR_TEMPO VARCHAR(5), IRR_TIPO VARCHAR(1), IRR_DATA DATE, "
                     "IRR_HORA VARCHAR(8));\nCOMMIT;\nSET TERM ^ ;\n"
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + QByteArray::number(rows) +
                     ") DO BEGIN INSERT INTO TB_IRRADIACAO VALUES (:I, 1000 + MOD(:I, " +
                     QByteArray::number(contracts) + "), 'Cliente S\xe3o ' || MOD(:I, " +
                     QByteArray::number(contracts) +
                     "), LPAD(MOD(:I, 24), 2, '0') || IIF(MOD(:I, 48) < 24, ':00', ':30'), 'C:\\Comerciais\\spot' || "
                     "MOD(:I * 7, " + QByteArray::number(devices) + ") || '.wav', 'Material ' || MOD(:I * 7, " +
                     QByteArray::number(devices) +
                     "), '00:30', 'C', CAST('2026-12-16' AS DATE) - MOD(:I, 90), '10:00:00'); I = I + 1; END "
                     "END^\nSET TERM ; ^\nCOMMIT;\n");
    bench::isql(script);
}

struct Run {
    std::unique_ptr<TDMBanco> banco;
    std::unique_ptr<TDM_Irradiacao> dataModule;
    std::unique_ptr<TFrmIrradicao> window;

    void open()
    {
        banco = std::make_unique<TDMBanco>();
        dataModule = std::make_unique<TDM_Irradiacao>();
        window = std::make_unique<TFrmIrradicao>(dataModule.get());
        window->show();
        window->repaint(); // every grid painted with its first screen
        QCoreApplication::processEvents();
        window->repaint();
    }
    void close()
    {
        window.reset();
        dataModule.reset();
        banco.reset();
    }
};

void key(QWidget* target, QChar letter, bool post)
{
    auto* press = new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
    auto* release = new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
    if (post) {
        QCoreApplication::postEvent(target, press);
        QCoreApplication::postEvent(target, release);
    } else {
        QCoreApplication::sendEvent(target, press);
        QCoreApplication::sendEvent(target, release);
        delete press;
        delete release;
    }
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QByteArray isqlSelect(const QString& db, const QStringList& lines, const QByteArray& pattern = {})
{
    QByteArray text = lines.join('\n').toLatin1();
    if (!pattern.isEmpty())
        text.replace(":PADRAO", "'" + pattern + "'");
    return "CONNECT '" + db.toLocal8Bit() + "' USER 'SYSDBA';\n" + text + ";\n";
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application application(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QTemporaryDir dir;
    const QString db = dir.path() + "/audio.fdb";
    const QString adm = dir.path() + "/adm.fdb";
    std::printf("creating a %d-row airing log...\n", rows);
    createLog(db, rows, 2000, 5000);
    bench::createEmptyDatabase(adm);
    bench::writeFile(dir.path() + "/BaseAudio.ini", bench::iniText(db.toLocal8Bit()));
    bench::writeFile(dir.path() + "/BaseAdm.ini", bench::iniText(adm.toLocal8Bit()));
    db::ProgramFolder::setOverride(dir.path());

    // --- opening the window ---------------------------------------------------
    QByteArray lists = "CONNECT '" + db.toLocal8Bit() + "' USER 'SYSDBA';\n";
    {
        TDMBanco banco;
        TDM_Irradiacao module;
        for (fb::Dataset* q : {module.Q_Clientes, module.Q_Dispositivo, module.Q_Break})
            lists += q->sql().join('\n').toLatin1() + ";\n";
    }
    bench::writeFile(dir.path() + "/lists.sql", lists);
    Run warm;
    warm.open();
    warm.close();
    const double openOurs = bench::bestOf(3, [&] {
        Run run;
        run.open();
        run.close();
    });
    const double openTheirs = bench::bestOf(3, [&] { bench::isql(dir.path() + "/lists.sql", dir.path() + "/o1.txt"); });
    bench::report("open the window (three lists, first screens)", openOurs, openTheirs, 1.1);

    // --- one keystroke --------------------------------------------------------
    // isql first: while the window is open this process holds the database
    // file, which another process's embedded engine cannot open.
    const QByteArray oneKey = "%S%";
    bench::writeFile(dir.path() + "/one.sql", isqlSelect(db, TFrmIrradicao::contractSearchSql, oneKey));
    const double keyTheirs = bench::bestOf(3, [&] { bench::isql(dir.path() + "/one.sql", dir.path() + "/o2.txt"); });
    const QString burst = QStringLiteral("cliente s\xe3");
    bench::writeFile(dir.path() + "/burst.sql",
                     isqlSelect(db, TFrmIrradicao::contractSearchSql, "%CLIENTE S\xc3%"));
    const double oneQuery = bench::bestOf(3, [&] { bench::isql(dir.path() + "/burst.sql", dir.path() + "/o3.txt"); });
    Run run;
    run.open();
    run.window->cbCliente->click();
    QLineEdit* box = run.window->MEBuscarCliente;
    box->setFocus();
    const double keyOurs = bench::bestOf(3, [&] {
        box->clear();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        key(box, QLatin1Char('s'), false);
        run.window->DBGridClientes->viewport()->repaint();
        const double ms = timer.nsecsElapsed() / 1e6;
        (void)ms;
    });
    // bestOf above includes clearing the box (one more query); time the key alone.
    double keyAlone = 1e300;
    for (int i = 0; i < 3; ++i) {
        box->clear();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        key(box, QLatin1Char('s'), false);
        run.window->DBGridClientes->viewport()->repaint();
        keyAlone = std::min(keyAlone, timer.nsecsElapsed() / 1e6);
    }
    (void)keyOurs;
    bench::report("one keystroke to the repainted grid", keyAlone, keyTheirs, 1.1);

    // --- a burst of ten keys --------------------------------------------------
    double burstMs = 1e300;
    for (int i = 0; i < 3; ++i) {
        box->clear();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (QChar letter : burst.left(10))
            key(box, letter, true);
        QCoreApplication::processEvents();
        run.window->DBGridClientes->viewport()->repaint();
        burstMs = std::min(burstMs, timer.nsecsElapsed() / 1e6);
    }
    std::printf("burst ends on \"%s\", %d rows shown\n", qPrintable(box->text()),
                run.window->DBGridClientes->model()->rowCount());
    bench::report("ten waiting keys to the final list (goal vs one query)", burstMs, oneQuery, 2.0);
    run.close();

    // --- memory of a 100,000-row list scrolled to its end ------------------------
    const QString big = dir.path() + "/wide.fdb";
    createLog(big, 200000, 2000, 100000);
    bench::writeFile(dir.path() + "/BaseAudio.ini", bench::iniText(big.toLocal8Bit()));
    const long before = peakKilobytes();
    Run wide;
    wide.open();
    const long opened = peakKilobytes();
    wide.window->cbCliente->click();
    wide.window->RGLocalizar->findChildren<QRadioButton*>().at(1)->click();
    ui::DataGridView* grid = wide.window->DBGridDispositivo;
    QElapsedTimer scrolling;
    scrolling.start();
    while (grid->model()->canFetchMore({})) {
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
    }
    grid->scrollToBottom();
    grid->viewport()->repaint();
    std::printf("device list scrolled to its end: %d rows in %.0f ms; peak memory %ld MB before the window, %ld MB "
                "open, %ld MB at the end\n",
                grid->model()->rowCount(), scrolling.nsecsElapsed() / 1e6, before / 1024, opened / 1024,
                peakKilobytes() / 1024);
    wide.close();
    return 0;
}
