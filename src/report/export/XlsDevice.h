#pragma once

#include "report/export/ExportDevice.h"

namespace report {

// Excel 97–2003 workbook (.xls): a BIFF8 "Workbook" stream in a compound
// document, both written by our own small writers (BiffWorkbook,
// CompoundFile) since no Debian library writes this format.
class XlsDevice : public ExportDevice {
public:
    // `rowsPerSheet`: where a long report goes on to the next sheet; fewer
    // rows than the format's 65,536 only to try that on small reports.
    explicit XlsDevice(int rowsPerSheet = 65536)
        : rowsPerSheet_(rowsPerSheet)
    {
    }

    QString formatName() const override { return QStringLiteral("Excel 97-2003"); }
    QString extension() const override { return QStringLiteral("xls"); }
    void writeToDevice(const Document& document, QIODevice& device) const override;

private:
    int rowsPerSheet_;
};

} // namespace report
