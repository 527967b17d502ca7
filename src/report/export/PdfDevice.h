#pragma once

#include "report/export/ExportDevice.h"

namespace report {

// PDF (.pdf), the engine's own format and the export's default: the pages
// drawn by PdfFile, the document's title and this program as creator and
// author.
class PdfDevice : public ExportDevice {
public:
    QString formatName() const override { return QStringLiteral("PDF"); }
    QString extension() const override { return QStringLiteral("pdf"); }
    void writeToDevice(const Document& document, QIODevice& device) const override;
};

} // namespace report
