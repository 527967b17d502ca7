#include "reportui/DocumentPrinter.h"

#include "report/PagePainter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace report {

void DocumentPrinter::print(const Document& document, QPrinter& printer)
{
    if (document.pages.empty())
        return;
    printer.setDocName(document.title);
    printer.setCreator(QStringLiteral("sonavex-util"));
    printer.setFullPage(true);
    const Page& first = document.pages.front();
    printer.setPageLayout(QPageLayout(QPageSize(first.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
    size_t from = 0;
    size_t to = document.pages.size() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::min(static_cast<size_t>(printer.fromPage() - 1), to);
        to = std::min(static_cast<size_t>(std::max(printer.toPage(), printer.fromPage()) - 1), to);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("Não foi possível iniciar a impressão.");
    const PagePainter pagePainter(printer.resolution() / 25.4);
    for (size_t i = from; i <= to; ++i) {
        if (i > from)
            printer.newPage();
        pagePainter.paint(painter, document.pages[i]);
    }
    painter.end();
}

bool DocumentPrinter::askPrinter(QPrinter& printer, int pageCount, QWidget* parent)
{
    printer.setDocName(QStringLiteral("Report"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (pageCount > 0)
        dialog.setMinMax(1, pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 0);
    return dialog.exec() == QDialog::Accepted;
}

bool DocumentPrinter::printWithDialog(const Document& document, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!askPrinter(printer, static_cast<int>(document.pages.size()), parent))
        return false;
    print(document, printer);
    return true;
}

} // namespace report
