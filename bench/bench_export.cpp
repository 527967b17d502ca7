// Writes a proof of 9,000 airings (200 laid-out pages, built here
// synthetically; "--airings N" for another size, "--lines 44" for pages as
// full as the real proof's, 23 of them) in every export format and
// reports the time and the peak memory of each. Each format runs in a child
// process of its own so that its peak resident size is its own; "pdf", the
// engine's own PDF device, is the yardstick of the other formats (goal: at
// most 1.0x its time, 200 MB).

#include "report/export/ExportError.h"
#include "report/export/ExportFormats.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

using namespace report;

namespace {

int airings = 9000;
int linesPerColumn = 5; // "--lines 44" fills the page as the real proof does
int perPage = 9 * linesPerColumn;
constexpr double margin = 6.35;
constexpr double columnWidth = 19.731;

TextItem text(double x, double y, double w, const QString& value, bool bold = false,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    TextItem item;
    item.box = QRectF(x, y, w, 5);
    item.text = value;
    item.font.bold = bold;
    item.alignment = alignment;
    return item;
}

LineItem rule(double x1, double x2, double y, QColor color)
{
    LineItem line;
    line.from = QPointF(x1, y);
    line.to = QPointF(x2, y);
    line.color = color;
    return line;
}

Document proof()
{
    Document document;
    document.title = QStringLiteral("Comprovante de Irradiação");
    QImage logo(240, 150, QImage::Format_RGB32);
    logo.fill(QColor(0, 90, 170));
    const int pages = (airings + perPage - 1) / perPage;
    int aired = 0;
    for (int index = 0; index < pages; ++index) {
        Page page{QSizeF(210, 297), {}};
        double y = margin;
        if (index == 0) {
            ImageItem image;
            image.box = QRectF(margin, y, 32, 20);
            image.image = logo;
            page.items.push_back(image);
            page.items.push_back(text(40, y, 160, QStringLiteral("RÁDIO CORAÇÃO FM 98,7"), true, Qt::AlignCenter));
            page.items.push_back(text(margin, y + 22, 197, QStringLiteral("COMPROVANTE DE IRRADIAÇÃO"), true, Qt::AlignCenter));
            y += 30;
        }
        page.items.push_back(rule(margin, 203.65, y, Qt::darkBlue));
        page.items.push_back(text(margin, y + 1, 20, QStringLiteral("Contrato:")));
        page.items.push_back(text(margin + 20, y + 1, 30, QStringLiteral("4521/26"), true));
        page.items.push_back(text(margin + 60, y + 1, 16, QStringLiteral("Cliente:")));
        page.items.push_back(text(margin + 76, y + 1, 120, QStringLiteral("Panificação Pão de Açúcar Ltda."), true));
        y += 8;
        const QString date = QDate(2026, 3, 1).addDays(index / 3).toString(QStringLiteral("dd/MM/yyyy"));
        for (int column = 0; column < 9; ++column) {
            const double x = margin + column * columnWidth;
            page.items.push_back(rule(x, x + columnWidth, y, Qt::blue));
            TextItem header = text(x, y + 0.5, columnWidth, date, true, Qt::AlignCenter);
            header.color = Qt::red;
            page.items.push_back(header);
            page.items.push_back(rule(x, x + columnWidth, y + 6, Qt::blue));
            for (int line = 0; line < linesPerColumn && aired < airings; ++line, ++aired)
                page.items.push_back(text(x, y + 6 + line * 5, columnWidth,
                                          QTime(6, 0).addSecs(aired * 37 % 57600).toString(QStringLiteral("hh:mm:ss")),
                                          true, Qt::AlignCenter));
        }
        page.items.push_back(rule(margin, 203.65, 280, Qt::black));
        page.items.push_back(text(margin, 282, 15, QStringLiteral("Página:")));
        TextItem number = text(margin + 15, 282, 12, QString::number(index + 1));
        number.value = index + 1;
        page.items.push_back(number);
        page.items.push_back(text(90, 282, 30, QStringLiteral("Sonavex"), false, Qt::AlignCenter));
        page.items.push_back(text(140, 282, 38, QStringLiteral("Total de Inserções:"), true));
        TextItem total = text(178, 282, 25, QString::number(airings), true, Qt::AlignRight | Qt::AlignVCenter);
        total.value = airings;
        page.items.push_back(total);
        document.pages.push_back(std::move(page));
    }
    return document;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Child: builds the proof, writes one format, prints "ms peakMB pages status".
int runOne(const QString& id)
{
    const Document document = proof();
    const double buildPeak = peakMegabytes();
    QTemporaryDir folder;
    QString status = QStringLiteral("ok");
    QElapsedTimer timer;
    timer.start();
    if (id != QStringLiteral("none")) {
        for (const ExportFormat& format : exportFormats()) {
            if (format.id != id)
                continue;
            const auto device = format.create();
            if (!device) {
                status = QStringLiteral("no-device");
                break;
            }
            try {
                device->writeToFile(document, folder.filePath(QStringLiteral("prova.") + format.extension));
            } catch (const ExportError& error) {
                status = QStringLiteral("refused: ") + error.text();
            }
        }
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(folder.path()).entryInfoList(QDir::Files))
        bytes += file.size();
    std::printf("%.0f %.1f %.1f %zu %lld %s\n", ms, peakMegabytes(), buildPeak, document.pages.size(),
                static_cast<long long>(bytes), qPrintable(status));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // "bench_export [--airings N] [--only bmp,jpg]" measures some formats
    // (and the PDF yardstick) on a proof of N airings.
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const qsizetype sizeAt = arguments.indexOf(QStringLiteral("--airings"));
    if (sizeAt >= 0 && sizeAt + 1 < arguments.size()) {
        airings = std::max(1, arguments[sizeAt + 1].toInt());
        arguments.remove(sizeAt, 2);
    }
    const qsizetype linesAt = arguments.indexOf(QStringLiteral("--lines"));
    if (linesAt >= 0 && linesAt + 1 < arguments.size()) {
        linesPerColumn = std::clamp(arguments[linesAt + 1].toInt(), 1, 44);
        perPage = 9 * linesPerColumn;
        arguments.remove(linesAt, 2);
    }
    if (!arguments.isEmpty() && arguments[0] != QStringLiteral("--only"))
        return runOne(arguments[0]);
    const QStringList only = arguments.size() > 1 ? arguments[1].split(QLatin1Char(',')) : QStringList();

    QStringList ids{QStringLiteral("none"), QStringLiteral("pdf")};
    for (const ExportFormat& format : exportFormats())
        if (format.id != QStringLiteral("pdf") && (only.isEmpty() || only.contains(format.id)))
            ids << format.id;
    double pdfMs = 0;
    std::printf("proof of %d airings, %d lines a column\n", airings, linesPerColumn);
    std::printf("%-14s %10s %10s %10s %8s %12s  %s\n", "format", "time ms", "x pdf", "peak MB", "pages", "bytes",
                "status");
    for (const QString& id : ids) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--airings"), QString::number(airings),
                                                              QStringLiteral("--lines"), QString::number(linesPerColumn), id});
        child.waitForFinished(-1);
        const QStringList fields = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        if (fields.size() < 6) {
            std::printf("%-14s failed: %s\n", qPrintable(id), child.readAllStandardError().constData());
            continue;
        }
        const double ms = fields[0].toDouble();
        if (id == QStringLiteral("pdf"))
            pdfMs = ms;
        std::printf("%-14s %10.0f %10.2f %10.1f %8s %12s  %s\n", qPrintable(id), ms, pdfMs > 0 ? ms / pdfMs : 0.0,
                    fields[1].toDouble(), qPrintable(fields[3]), qPrintable(fields[4]),
                    qPrintable(fields.mid(5).join(QLatin1Char(' '))));
        std::fflush(stdout);
    }
    return 0;
}
