#pragma once

#include "report/PageModel.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QBuffer;
class QIODevice;
class QPainter;
class QPdfWriter;

namespace report {

class PagePainter;

// Writes laid-out pages as an archival PDF/A-1b document: vector text and
// lines in embedded fonts, images compressed and opaque, the document's title
// and subject and this program as creator and author.
// Files are written through PdfDevice, which stages them whole.
class PdfFile {
public:
    static constexpr int resolution = 1200; // dots per inch of the PDF's coordinates

    // Told after each page with the pages done and the page count; may throw
    // to stop.
    using PageDone = std::function<void(int done, int total)>;

    // False when the device took fewer bytes than the document has; the
    // device's error then says why.
    static bool write(const Document& document, QIODevice& device, const PageDone& pageDone = {});

    // A document written page by page, for pages laid out one at a time:
    // addPage() for each page in order, then finish().
    PdfFile(QIODevice& device, const QString& title, const QString& subject);
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    void addPage(const Page& page);
    // Writes the document to the device; false on a short write.
    bool finish();

private:
    QIODevice& device_;
    QString subject_;
    QByteArray pdf_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PagePainter> pagePainter_;
    int pages_ = 0;
};

} // namespace report
