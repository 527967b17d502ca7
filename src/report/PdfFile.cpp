#include "report/PdfFile.h"

#include "report/PagePainter.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace report {
namespace {

const QString programName = QStringLiteral("sonavex-util");

// Qt's PDF writer names a creator but no author. The author goes into the
// document information dictionary beside the creator, and the cross-reference
// offsets behind it move by the inserted length. Anything unexpected leaves
// the document as Qt wrote it.
void addAuthor(QByteArray& pdf, const QString& author)
{
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype infoKey = trailer < 0 ? -1 : pdf.indexOf("/Info ", trailer);
    if (infoKey < 0)
        return;
    const qsizetype infoEnd = pdf.indexOf(" 0 R", infoKey);
    const QByteArray infoObject = pdf.mid(infoKey + 6, infoEnd - infoKey - 6).trimmed() + " 0 obj";
    const qsizetype object = pdf.indexOf("\n" + infoObject);
    const qsizetype creator = object < 0 ? -1 : pdf.indexOf("/Creator", object);
    if (creator < 0 || creator > pdf.indexOf("endobj", object))
        return;
    QByteArray value = "<FEFF";
    for (QChar c : author)
        value += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    const QByteArray entry = "/Author " + value + ">\n";
    const qsizetype delta = entry.size();

    const qsizetype startKey = pdf.lastIndexOf("startxref");
    if (startKey < 0)
        return;
    bool ok = false;
    const qsizetype numberStart = startKey + 9;
    const qsizetype numberEnd = pdf.indexOf("%%EOF", numberStart);
    const qsizetype xref = pdf.mid(numberStart, numberEnd - numberStart).trimmed().toLongLong(&ok);
    if (!ok || xref < creator || pdf.mid(xref, 4) != "xref")
        return;

    // Rewrite the offsets of the table (one or more subsections of 20-byte entries).
    qsizetype at = pdf.indexOf('\n', xref) + 1;
    while (at > 0 && at < trailer) {
        const qsizetype headerEnd = pdf.indexOf('\n', at);
        const QList<QByteArray> header = pdf.mid(at, headerEnd - at).trimmed().split(' ');
        if (header.size() != 2)
            break;
        const qsizetype count = header[1].toLongLong();
        at = headerEnd + 1;
        for (qsizetype i = 0; i < count; ++i, at += 20) {
            if (pdf.at(at + 17) != 'n')
                continue;
            const qsizetype offset = pdf.mid(at, 10).toLongLong();
            if (offset > creator)
                pdf.replace(at, 10, QByteArray::number(offset + delta).rightJustified(10, '0'));
        }
    }
    pdf.replace(numberStart, numberEnd - numberStart, "\n" + QByteArray::number(xref + delta) + "\n");
    pdf.insert(creator, entry);
}

QPageSize pageSizeOf(const Page& page)
{
    return QPageSize(page.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

} // namespace

bool PdfFile::write(const Document& document, QIODevice& device, const PageDone& pageDone)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    render(document, buffer, pageDone);
    buffer.close();
    addAuthor(pdf, programName);
    // A short write (a full disk) leaves its reason on the device.
    return device.write(pdf) == pdf.size();
}

void PdfFile::render(const Document& document, QIODevice& device, const PageDone& pageDone)
{
    QPdfWriter writer(&device);
    writer.setResolution(resolution);
    writer.setCreator(programName);
    writer.setTitle(document.title);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!document.pages.empty())
        writer.setPageSize(pageSizeOf(document.pages.front()));
    QPainter painter(&writer);
    const PagePainter pagePainter(resolution / 25.4);
    const int total = static_cast<int>(document.pages.size());
    for (size_t i = 0; i < document.pages.size(); ++i) {
        const Page& page = document.pages[i];
        if (i > 0) {
            writer.setPageSize(pageSizeOf(page));
            writer.newPage();
        }
        pagePainter.paint(painter, page);
        if (pageDone)
            pageDone(static_cast<int>(i) + 1, total);
    }
    painter.end();
}

} // namespace report
