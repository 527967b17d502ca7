#pragma once

#include "report/export/SheetGrid.h"
#include "report/export/SheetPrintSetup.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace report {

// Builds the "Workbook" stream of an Excel 97–2003 file (BIFF8): the
// workbook globals (fonts, cell formats, one sheet entry per sheet) and the
// sheets with their text (LABEL) and number (NUMBER) cells and their page
// setup. A sheet holds at most 65,536 rows; a longer report continues on
// further sheets, each beginning with a report page, so that every sheet
// reads and prints on its own.
class BiffWorkbook {
public:
    static constexpr int maxRows = 65536;
    static constexpr int maxColumns = 256;
    static constexpr int maxLabelLength = 255;

    // `rowsPerSheet`: the rows a sheet may hold (fewer than the format's
    // limit only to try long reports on small ones).
    BiffWorkbook(std::vector<double> columnWidthsMm, SheetPrintSetup printSetup, int rowsPerSheet = maxRows);

    // The rows of the report's next page, kept on one sheet and printed on
    // a page of their own.
    void addPage(const SheetGrid::PageRows& rows);

    QByteArray stream();

private:
    struct Sheet {
        QByteArray cells;
        int rows = 0;
        int columns = 0;
        std::vector<int> breaks; // first rows of the pages after the first
    };
    std::vector<double> widths_;
    SheetPrintSetup printSetup_;
    int rowsPerSheet_;
    int tallestPage_ = 0;
    std::vector<Sheet> sheets_;

    void addRow(Sheet& sheet, const std::vector<SheetCell>& cells);

    QByteArray globals(const std::vector<quint32>& sheetOffsets) const;
    QByteArray sheetStream(const Sheet& sheet) const;
};

} // namespace report
