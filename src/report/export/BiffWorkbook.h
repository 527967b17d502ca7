#pragma once

#include "report/export/SheetGrid.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace report {

// Builds the "Workbook" stream of an Excel 97–2003 file (BIFF8): the
// workbook globals (fonts, cell formats, one sheet entry per sheet) and the
// sheets with their text (LABEL) and number (NUMBER) cells. A sheet holds at
// most 65,536 rows; a longer report continues on further sheets.
class BiffWorkbook {
public:
    static constexpr int maxRows = 65536;
    static constexpr int maxColumns = 256;
    static constexpr int maxLabelLength = 255;

    explicit BiffWorkbook(std::vector<double> columnWidthsMm);

    // Rows come in order, numbered from 0 across the whole report.
    void addRow(int row, const std::vector<SheetCell>& cells);

    QByteArray stream();

private:
    struct Sheet {
        QByteArray cells;
        int rows = 0;
        int columns = 0;
    };
    std::vector<double> widths_;
    std::vector<Sheet> sheets_;

    QByteArray globals(const std::vector<quint32>& sheetOffsets) const;
    QByteArray sheetStream(const Sheet& sheet) const;
};

} // namespace report
