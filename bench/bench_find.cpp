// Finding in the preview of a 1,000-page proof: the reader opens the find bar
// with Ctrl+F and types a client's name; measured from the last key typed to
// the first hit shown (page turned and painted) and to every hit counted
// ("n de m" written), and the cost of the first Ctrl+F, which folds the
// pages' texts.
// The pages are laid out as the airing proof's are: a header, 50 rows of five
// texts and a footer on each.
//
// Goals: first hit shown <= 100 ms after the text is typed; all hits counted <= 1 s.

#include "reportui/PreviewDialog.h"
#include "ui/Application.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

namespace {

report::Document thousandPages()
{
    const QStringList clients = {QStringLiteral("São João Calçados"), QStringLiteral("Padaria Pão Quente"),
                                 QStringLiteral("Farmácia Avenida"), QStringLiteral("Auto Peças Irmãos"),
                                 QStringLiteral("Supermercado Econômico"), QStringLiteral("Ótica Visão")};
    report::Document document;
    document.title = QStringLiteral("Comprovante de Irradiação");
    int row = 0;
    for (int p = 0; p < 1000; ++p) {
        report::Page page{QSizeF(210, 297), {}};
        auto text = [&page](double x, double y, double w, const QString& value) {
            report::TextItem item;
            item.box = QRectF(x, y, w, 5);
            item.text = value;
            page.items.emplace_back(item);
        };
        text(6, 6, 198, QStringLiteral("COMPROVANTE DE IRRADIAÇÃO"));
        for (int r = 0; r < 50; ++r, ++row) {
            const double y = 20 + r * 5.2;
            text(6, y, 20, QStringLiteral("%1").arg(1000 + row % 37));
            // One client in 4,001 rows is the one looked for: a few hits in the whole proof.
            text(28, y, 60, row % 4001 == 77 ? QStringLiteral("Rádio Estação Central") : clients[row % clients.size()]);
            text(90, y, 50, QStringLiteral("Comercial número %1").arg(row % 91));
            text(142, y, 25, QStringLiteral("%1/01/2026").arg(1 + row % 28, 2, 10, QLatin1Char('0')));
            text(170, y, 20, QStringLiteral("%1:%2:00").arg(row % 24, 2, 10, QLatin1Char('0')).arg(row % 60, 2, 10, QLatin1Char('0')));
        }
        text(6, 285, 60, QStringLiteral("Página: %1").arg(p + 1));
        document.pages.push_back(page);
    }
    return document;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application application(argc, argv);
    const report::Document document = thousandPages();
    report::PreviewDialog preview(document);
    preview.resize(900, 1000);
    preview.show();
    if (!QTest::qWaitForWindowExposed(&preview))
        return 1;
    QWidget* view = preview.findChild<QWidget*>(QStringLiteral("pageView"));

    double firstKey = 0;
    double worstLast = 0;
    double worstFirstHit = 0;
    int hits = 0;
    const QString typed = QStringLiteral("estacao central");
    double opening = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer open;
        open.start();
        QTest::keyClick(&preview, Qt::Key_F, Qt::ControlModifier);
        if (run == 0)
            opening = open.nsecsElapsed() / 1e6;
        auto* edit = preview.findChild<QLineEdit*>(QStringLiteral("findEdit"));
        auto* count = preview.findChild<QLabel*>(QStringLiteral("findCount"));
        edit->clear();
        preview.showPage(0);
        QElapsedTimer timer;
        for (int i = 0; i < typed.size(); ++i) {
            timer.start();
            QTest::keyClick(edit, typed.at(i).toLatin1());
            if (run == 0 && i == 0)
                firstKey = timer.nsecsElapsed() / 1e6;
        }
        // The last key: the search runs on it; the hit's page is painted next.
        edit->backspace();
        timer.start();
        QTest::keyClick(edit, typed.back().toLatin1());
        const double counted = timer.nsecsElapsed() / 1e6;
        view->repaint();
        const double shown = timer.nsecsElapsed() / 1e6;
        worstLast = std::max(worstLast, counted);
        worstFirstHit = std::max(worstFirstHit, shown);
        hits = preview.hitCount();
        if (run == 0)
            std::printf("count after typing: \"%s\", page %d\n", qPrintable(count->text()), preview.currentPage() + 1);
        QTest::keyClick(edit, Qt::Key_Escape);
    }
    std::printf("1,000 pages, %d hits of \"%s\"\n", hits, qPrintable(typed));
    std::printf("Ctrl+F, first time (folds every text of the preview): %.1f ms\n", opening);
    std::printf("first key typed: %.1f ms\n", firstKey);
    std::printf("last key typed to every hit counted: %.1f ms (goal <= 1000 ms: %s)\n", worstLast,
                worstLast <= 1000 ? "met" : "NOT MET");
    std::printf("last key typed to the first hit shown (page painted): %.1f ms (goal <= 100 ms: %s)\n", worstFirstHit,
                worstFirstHit <= 100 ? "met" : "NOT MET");
    return 0;
}
