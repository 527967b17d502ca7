#pragma once

#include "report/export/ExportDevice.h"

namespace report {

// Excel workbook (.xlsx), written by libxlsxwriter in its constant-memory
// mode: rows go to the file as they are made.
class XlsxDevice : public ExportDevice {
public:
    QString formatName() const override { return QStringLiteral("Excel"); }
    QString extension() const override { return QStringLiteral("xlsx"); }
    void writeToDevice(const Document& document, QIODevice& device) const override;

protected:
    void writeFiles(const Document& document, const QString& fileName, StagedFiles& files) const override;

private:
    // Writes the workbook to a path of the local file system; `shownName` is
    // the name a failure message gives.
    void writeToPath(const Document& document, const QString& path, const QString& shownName) const;
};

} // namespace report
