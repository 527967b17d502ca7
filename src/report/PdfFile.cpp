#include "report/PdfFile.h"

#include "report/PagePainter.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cctype>
#include <variant>
#include <vector>

namespace report {
namespace {

const QString programName = QStringLiteral("sonavex-util");

// Replaces `removed` bytes at `at` by `inserted` and moves every
// cross-reference offset behind that place by the difference. False, with the
// document untouched, when its cross-reference table is not where and what
// Qt's writer puts there.
bool splice(QByteArray& pdf, qsizetype at, qsizetype removed, const QByteArray& inserted)
{
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype startKey = pdf.lastIndexOf("startxref");
    if (trailer < 0 || startKey < 0)
        return false;
    bool ok = false;
    const qsizetype numberStart = startKey + 9;
    const qsizetype numberEnd = pdf.indexOf("%%EOF", numberStart);
    const qsizetype xref = pdf.mid(numberStart, numberEnd - numberStart).trimmed().toLongLong(&ok);
    if (!ok || xref < at + removed || pdf.mid(xref, 4) != "xref")
        return false;
    const qsizetype delta = inserted.size() - removed;

    // The offsets of the table (one or more subsections of 20-byte entries).
    std::vector<qsizetype> entries;
    qsizetype entry = pdf.indexOf('\n', xref) + 1;
    while (entry > 0 && entry < trailer) {
        const qsizetype headerEnd = pdf.indexOf('\n', entry);
        const QList<QByteArray> header = pdf.mid(entry, headerEnd - entry).trimmed().split(' ');
        if (header.size() != 2)
            break;
        const qsizetype count = header[1].toLongLong();
        entry = headerEnd + 1;
        for (qsizetype i = 0; i < count; ++i, entry += 20)
            if (pdf.at(entry + 17) == 'n' && pdf.mid(entry, 10).toLongLong() > at)
                entries.push_back(entry);
    }
    for (qsizetype e : entries)
        pdf.replace(e, 10, QByteArray::number(pdf.mid(e, 10).toLongLong() + delta).rightJustified(10, '0'));
    pdf.replace(numberStart, numberEnd - numberStart, "\n" + QByteArray::number(xref + delta) + "\n");
    pdf.replace(at, removed, inserted);
    return true;
}

QByteArray utf16Hex(const QString& text)
{
    QByteArray value = "<FEFF";
    for (QChar c : text)
        value += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return value + ">";
}

// Qt's PDF writer names a creator but no author and no subject. Both go into
// the document information dictionary beside the creator, and, since an
// archival reader takes the two for one, into the XMP metadata as dc:creator
// and dc:description. Anything unexpected leaves the document as Qt wrote it.
void addAuthorAndSubject(QByteArray& pdf, const QString& author, const QString& subject)
{
    // XMP first: its stream lies before the information dictionary.
    const qsizetype metadata = pdf.indexOf("/Type /Metadata /Subtype /XML");
    const qsizetype lengthKey = metadata < 0 ? -1 : pdf.indexOf("/Length ", metadata);
    const qsizetype rdfEnd = lengthKey < 0 ? -1 : pdf.indexOf("</rdf:RDF>", lengthKey);
    if (rdfEnd >= 0) {
        QByteArray description = "    <rdf:Description xmlns:dc=\"http://purl.org/dc/elements/1.1/\" rdf:about=\"\">\n"
                                 "      <dc:creator><rdf:Seq><rdf:li>" +
                                 author.toHtmlEscaped().toUtf8() + "</rdf:li></rdf:Seq></dc:creator>\n";
        if (!subject.isEmpty())
            description += "      <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
                           subject.toHtmlEscaped().toUtf8() + "</rdf:li></rdf:Alt></dc:description>\n";
        description += "    </rdf:Description>\n  ";
        const qsizetype numberStart = lengthKey + 8;
        qsizetype numberEnd = numberStart;
        while (numberEnd < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf.at(numberEnd))))
            ++numberEnd;
        const qsizetype length = pdf.mid(numberStart, numberEnd - numberStart).toLongLong();
        if (splice(pdf, rdfEnd, 0, description))
            splice(pdf, numberStart, numberEnd - numberStart, QByteArray::number(length + description.size()));
    }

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
    QByteArray entries = "/Author " + utf16Hex(author) + "\n";
    if (!subject.isEmpty())
        entries += "/Subject " + utf16Hex(subject) + "\n";
    splice(pdf, creator, 0, entries);
}

// PDF/A-1 forbids transparency: an image with an alpha channel is laid onto
// white, as it shows on paper, before it is drawn.
bool hasTransparentImage(const Page& page)
{
    for (const PageItem& item : page.items)
        if (const auto* image = std::get_if<ImageItem>(&item); image && image->image.hasAlphaChannel())
            return true;
    return false;
}

Page flattened(const Page& page)
{
    Page copy = page;
    for (PageItem& item : copy.items) {
        auto* image = std::get_if<ImageItem>(&item);
        if (!image || !image->image.hasAlphaChannel())
            continue;
        QImage opaque(image->image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image->image);
        painter.end();
        image->image = opaque;
    }
    return copy;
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
    addAuthorAndSubject(pdf, programName, document.subject);
    // A short write (a full disk) leaves its reason on the device.
    return device.write(pdf) == pdf.size();
}

void PdfFile::render(const Document& document, QIODevice& device, const PageDone& pageDone)
{
    QPdfWriter writer(&device);
    // PDF/A-1b: fonts embedded, XMP metadata naming the conformance, an sRGB
    // output intent, no encryption.
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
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
        if (hasTransparentImage(page))
            pagePainter.paint(painter, flattened(page));
        else
            pagePainter.paint(painter, page);
        if (pageDone)
            pageDone(static_cast<int>(i) + 1, total);
    }
    painter.end();
}

} // namespace report
