#include "report/export/LotusDevice.h"

#include "report/export/ExportError.h"
#include "report/export/LotusWorksheet.h"
#include "report/export/SheetGrid.h"

#include <QIODevice>
#include <QLocale>

namespace report {

LotusDevice::LotusDevice(Kind kind)
    : kind_(kind)
{
}

QString LotusDevice::formatName() const
{
    return kind_ == Kind::Lotus123 ? QStringLiteral("Lotus 1-2-3") : QStringLiteral("Quattro Pro");
}

QString LotusDevice::extension() const
{
    return kind_ == Kind::Lotus123 ? QStringLiteral("wk1") : QStringLiteral("wq1");
}

void LotusDevice::writeToDevice(const Document& document, QIODevice& device) const
{
    LotusWorksheet sheet(kind_ == Kind::Lotus123 ? LotusWorksheet::wk1Version : LotusWorksheet::wq1Version);
    const SheetGrid grid(document);
    std::vector<double> widths;
    widths.reserve(static_cast<size_t>(grid.columnCount()));
    for (int column = 0; column < grid.columnCount(); ++column)
        widths.push_back(grid.columnWidth(column));
    sheet.setColumnWidths(widths);
    int rows = 0;
    bool fits = true;
    const QLocale brazilian(QLocale::Portuguese, QLocale::Brazil);
    grid.forEachRow(document, [&](int row, const std::vector<SheetCell>& cells) {
        rows = row + 1;
        fits = fits && sheet.addRow(row, cells);
    }, [&](int done) { pageDone(done, static_cast<int>(document.pages.size())); });
    if (!fits)
        throw ExportError(
            QStringLiteral("O formato %1 comporta no máximo %2 linhas; o relatório tem %3 linhas. Escolha outro formato, como o Excel.")
                .arg(formatName(), brazilian.toString(LotusWorksheet::maxRows), brazilian.toString(rows)));
    const QByteArray bytes = sheet.bytes();
    if (device.write(bytes) != bytes.size())
        throw ExportError::writeFailed(device);
}

} // namespace report
