#pragma once

#include "report/export/ExportDevice.h"

namespace report {

class Report;

// PDF (.pdf), the engine's own format and the export's default: the pages
// drawn by PdfFile, the document's title and this program as creator and
// author.
class PdfDevice : public ExportDevice {
public:
    QString formatName() const override { return QStringLiteral("PDF"); }
    QString extension() const override { return QStringLiteral("pdf"); }
    void writeToDevice(const Document& document, QIODevice& device) const override;

    // Lays the report out and writes it page by page under `fileName`, so
    // that no more than a page is held whatever the report's length (see
    // Report::runPageByPage). The file appears only when complete.
    void writeReportToFile(Report& report, const QString& subject, const QString& fileName) const;
};

} // namespace report
