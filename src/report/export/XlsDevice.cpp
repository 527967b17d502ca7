#include "report/export/XlsDevice.h"

#include "report/export/BiffWorkbook.h"
#include "report/export/CompoundFile.h"
#include "report/export/ExportError.h"
#include "report/export/SheetGrid.h"

#include <QIODevice>

namespace report {

void XlsDevice::writeToDevice(const Document& document, QIODevice& device) const
{
    const SheetGrid grid(document);
    std::vector<double> widths;
    double sheetWidth = 0;
    for (int column = 0; column < grid.columnCount(); ++column) {
        widths.push_back(grid.columnWidth(column));
        sheetWidth += grid.columnWidth(column);
    }
    BiffWorkbook workbook(std::move(widths), SheetPrintSetup(document, sheetWidth), rowsPerSheet_);
    int done = 0;
    grid.forEachPage(document, [&](const SheetGrid::PageRows& rows) {
        workbook.addPage(rows);
        pageDone(++done, static_cast<int>(document.pages.size()));
    });
    if (!CompoundFile::write(device, QStringLiteral("Workbook"), workbook.stream()))
        throw ExportError::writeFailed(device);
}

} // namespace report
