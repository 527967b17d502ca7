#pragma once

#include "report/PageModel.h"

#include <functional>

class QIODevice;

namespace report {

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

private:
    static void render(const Document& document, QIODevice& device, const PageDone& pageDone);
};

} // namespace report
