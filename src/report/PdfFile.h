#pragma once

#include "report/PageModel.h"

class QIODevice;

namespace report {

// Writes laid-out pages as a PDF document: vector text and lines, images
// compressed, the document title and this program as creator and author.
class PdfFile {
public:
    static constexpr int resolution = 1200; // dots per inch of the PDF's coordinates

    static void write(const Document& document, QIODevice& device);
    // Through a temporary file renamed into place when complete; raises
    // FileWriteError naming the file and the system's reason.
    static void save(const Document& document, const QString& fileName);

private:
    static void render(const Document& document, QIODevice& device);
};

} // namespace report
