// The airing proof search window on a million-row airing log against isql-fb
// running the same statements to the end, on the same embedded database:
// the window shown and taking input, its three lists read, the longest stall
// of the event loop while the window opens, searches and switches mode, one
// keystroke to the first list shown and to the database's list, and the
// memory taken by scrolling a 100,000-row list to its end.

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
#include <QTimer>

namespace {

// TB_IRRADIACAO with `rows` airings: `contracts` contracts, `devices` device names, 48 blocks;
// TB_COMERCIAL with 20,000 scheduled commercials.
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
                     "END^\n"
                     // The schedule the not-aired lists read: 20,000 commercials.
                     "CREATE TABLE TB_COMERCIAL (COM_CODIGO INTEGER NOT NULL PRIMARY KEY, COM_BREAK VARCHAR(5), "
                     "COM_CONTRATO VARCHAR(10), COM_NOMECLIENTE VARCHAR(100))^\nCOMMIT^\n"
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20000) DO BEGIN INSERT INTO "
                     "TB_COMERCIAL VALUES (:I, LPAD(MOD(:I, 24), 2, '0') || ':15', 5000 + MOD(:I, 300), "
                     "'Agendado ' || MOD(:I, 300)); I = I + 1; END END^\n"
                     "SET TERM ; ^\nCOMMIT;\n");
    bench::isql(script);
}

// The longest time the event loop went without running a 1 ms timer: what
// the screen waited for, at worst, to paint or take a key.
class StallMeter {
public:
    StallMeter()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, since_.nsecsElapsed() / 1e6);
            since_.restart();
        });
    }
    void start()
    {
        longest_ = 0;
        since_.start();
        timer_.start();
    }
    double stop()
    {
        timer_.stop();
        return std::max(longest_, since_.nsecsElapsed() / 1e6);
    }

private:
    QTimer timer_;
    QElapsedTimer since_;
    double longest_ = 0;
};

// Lets the event loop run until the data module reads no list.
void untilRead(TDM_Irradiacao* module)
{
    while (module->isReading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

struct Opening {
    double shownMs = 0;  // start to the window painted and taking input
    double listsMs = 0;  // start to the three lists read and painted
    double stallMs = 0;  // longest stall of the event loop meanwhile
};

struct Run {
    std::unique_ptr<TDMBanco> banco;
    std::unique_ptr<TDM_Irradiacao> dataModule;
    std::unique_ptr<TFrmIrradicao> window;

    Opening open()
    {
        Opening times;
        StallMeter stalls;
        QElapsedTimer clock;
        clock.start();
        stalls.start();
        banco = std::make_unique<TDMBanco>();
        dataModule = std::make_unique<TDM_Irradiacao>(*banco);
        window = std::make_unique<TFrmIrradicao>(dataModule.get());
        window->show();
        QCoreApplication::processEvents();
        window->repaint();
        times.shownMs = clock.nsecsElapsed() / 1e6;
        untilRead(dataModule.get());
        window->repaint(); // every grid painted with its first screen
        times.listsMs = clock.nsecsElapsed() / 1e6;
        times.stallMs = stalls.stop();
        return times;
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

void limit(const char* what, double ms, double goalMs)
{
    std::printf("%-58s ours %9.1f ms   goal <= %.0f ms %s\n", what, ms, goalMs, ms <= goalMs ? "met" : "NOT MET");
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
        TDM_Irradiacao module(banco);
        for (fb::Dataset* q : {module.Q_Clientes, module.Q_Dispositivo, module.Q_Break})
            lists += q->sql().join('\n').toLatin1() + ";\n";
    }
    bench::writeFile(dir.path() + "/lists.sql", lists);
    const double openTheirs = bench::bestOf(3, [&] { bench::isql(dir.path() + "/lists.sql", dir.path() + "/o1.txt"); });
    // isql before the window: while the window is open this process holds the
    // database file, which another process's embedded engine cannot open.
    const QByteArray oneKey = "%S%";
    bench::writeFile(dir.path() + "/one.sql", isqlSelect(db, TDM_Irradiacao::contractSearchSql, oneKey));
    const double keyTheirs = bench::bestOf(3, [&] { bench::isql(dir.path() + "/one.sql", dir.path() + "/o2.txt"); });

    Run warm;
    warm.open();
    warm.close();
    Opening best{1e300, 1e300, 1e300};
    for (int i = 0; i < 3; ++i) {
        Run run;
        const Opening times = run.open();
        best.shownMs = std::min(best.shownMs, times.shownMs);
        best.listsMs = std::min(best.listsMs, times.listsMs);
        best.stallMs = std::min(best.stallMs, times.stallMs);
        run.close();
    }
    limit("window shown, taking input", best.shownMs, 500);
    bench::report("three lists read and painted (vs their three statements)", best.listsMs, openTheirs, 1.0);
    limit("longest event-loop stall while opening", best.stallMs, 50);

    // --- one keystroke --------------------------------------------------------
    Run run;
    run.open();
    run.window->cbCliente->click();
    QLineEdit* box = run.window->MEBuscarCliente;
    ui::DataGridView* contracts = run.window->DBGridClientes;
    box->setFocus();
    double firstMs = 1e300, finalMs = 1e300, searchStall = 1e300;
    int firstRows = 0;
    for (int i = 0; i < 3; ++i) {
        box->clear();
        untilRead(run.dataModule.get());
        StallMeter stalls;
        stalls.start();
        QElapsedTimer timer;
        timer.start();
        key(box, QLatin1Char('s'), false);
        contracts->viewport()->repaint();
        firstMs = std::min(firstMs, timer.nsecsElapsed() / 1e6);
        firstRows = contracts->model()->rowCount();
        untilRead(run.dataModule.get());
        contracts->viewport()->repaint();
        finalMs = std::min(finalMs, timer.nsecsElapsed() / 1e6);
        searchStall = std::min(searchStall, stalls.stop());
    }
    std::printf("first list %d rows, final list %d rows\n", firstRows, contracts->model()->rowCount());
    limit("one keystroke to the first list shown", firstMs, 50);
    bench::report("one keystroke to the database's list (goal vs isql)", finalMs, keyTheirs, 0.6);
    limit("longest event-loop stall during a search", searchStall, 50);

    // --- a burst of ten keys --------------------------------------------------
    const QString burst = QStringLiteral("cliente s\xe3");
    double burstMs = 1e300;
    for (int i = 0; i < 3; ++i) {
        box->clear();
        untilRead(run.dataModule.get());
        QElapsedTimer timer;
        timer.start();
        for (QChar letter : burst.left(10))
            key(box, letter, true);
        QCoreApplication::processEvents();
        untilRead(run.dataModule.get());
        contracts->viewport()->repaint();
        burstMs = std::min(burstMs, timer.nsecsElapsed() / 1e6);
    }
    std::printf("burst ends on \"%s\", %d rows shown\n", qPrintable(box->text()), contracts->model()->rowCount());
    bench::report("ten waiting keys to the final list (vs one statement)", burstMs, keyTheirs, 2.0);

    // --- a mode switch --------------------------------------------------------
    double switchStall = 1e300, switchMs = 1e300;
    for (int i = 0; i < 3; ++i) {
        for (QRadioButton* mode : {run.window->RBNotIrradiados, run.window->rbIrradiados}) {
            StallMeter stalls;
            stalls.start();
            QElapsedTimer timer;
            timer.start();
            mode->click();
            untilRead(run.dataModule.get());
            contracts->viewport()->repaint();
            if (mode == run.window->rbIrradiados) {
                switchMs = std::min(switchMs, timer.nsecsElapsed() / 1e6);
                switchStall = std::min(switchStall, stalls.stop());
            } else {
                stalls.stop();
            }
        }
    }
    std::printf("switch to aired mode, lists read: %.1f ms\n", switchMs);
    limit("longest event-loop stall during a mode switch", switchStall, 50);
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
