#pragma once

#include <QString>

namespace testing_support {

// Checks a PDF file with what Debian offers for PDF/A-1b (a full validator
// such as veraPDF is not packaged): every font embedded (pdffonts), the XMP
// metadata naming part 1, conformance B (pdfinfo -meta), an output intent, no
// encryption (pdfinfo), a clean structure (qpdf --check), and no soft mask,
// the transparency PDF/A-1 forbids (pdfimages -list). Failures are reported
// to the calling test.
void expectPdfA1b(const QString& path);

} // namespace testing_support
