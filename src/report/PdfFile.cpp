#include "report/PdfFile.h"

#include "report/PagePainter.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cctype>

#include <zlib.h>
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
    PdfFile file(device, document.title, document.subject);
    const int total = static_cast<int>(document.pages.size());
    for (int i = 0; i < total; ++i) {
        file.addPage(document.pages[static_cast<size_t>(i)]);
        if (pageDone)
            pageDone(i + 1, total);
    }
    return file.finish();
}

PdfFile::PdfFile(QIODevice& device, const QString& title, const QString& subject)
    : device_(device), subject_(subject), buffer_(std::make_unique<QBuffer>(&pdf_))
{
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    // PDF/A-1b: fonts embedded, XMP metadata naming the conformance, an sRGB
    // output intent, no encryption.
    writer_->setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer_->setResolution(resolution);
    writer_->setCreator(programName);
    writer_->setTitle(title);
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    pagePainter_ = std::make_unique<PagePainter>(resolution / 25.4);
}

PdfFile::~PdfFile() = default;

void PdfFile::addPage(const Page& page)
{
    // The painter starts on the first page's size; each later page may have its own.
    writer_->setPageSize(pageSizeOf(page));
    if (!painter_)
        painter_ = std::make_unique<QPainter>(writer_.get());
    else
        writer_->newPage();
    if (hasTransparentImage(page))
        pagePainter_->paint(*painter_, flattened(page));
    else
        pagePainter_->paint(*painter_, page);
    ++pages_;
}

bool PdfFile::finish()
{
    // A document without pages is one blank page, as Qt writes it.
    if (!painter_)
        painter_ = std::make_unique<QPainter>(writer_.get());
    painter_->end();
    painter_.reset();
    writer_.reset();
    buffer_->close();
    addAuthorAndSubject(pdf_, programName, subject_);
    // A short write (a full disk) leaves its reason on the device.
    const bool written = device_.write(pdf_) == pdf_.size();
    pdf_.clear();
    return written;
}

} // namespace report

// Qt's PDF writer compresses every page at zlib's default level, which costs
// as much as drawing the page. Page descriptions are plain text that the
// fastest level packs nearly as well (a fifth larger), so this program's own
// deflateInit_, which the dynamic linker gives every caller in the process in
// place of zlib's, turns the default level into the fastest. A caller that
// names its level keeps it.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize)
{
    return deflateInit2_(stream, level == Z_DEFAULT_COMPRESSION ? Z_BEST_SPEED : level, Z_DEFLATED, MAX_WBITS, 8,
                         Z_DEFAULT_STRATEGY, version, streamSize);
}
