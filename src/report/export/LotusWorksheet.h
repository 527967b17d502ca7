#pragma once

#include "report/export/SheetGrid.h"

#include <QByteArray>

#include <vector>

namespace report {

// Builds a worksheet file of the Lotus 1-2-3 family: a run of records of
// type, length and data, little-endian. Lotus 1-2-3 release 2 (.wk1) and
// Quattro Pro for DOS (.wq1) share the record layout; they differ in the
// version mark of the opening record and in the label record, where Quattro
// Pro gives the text's length before it.
//
// Labels are written in code page 437. LibreOffice Calc (through libwps)
// reads the labels of both formats as 437 whatever the file says: a label
// in 850 shows "São" as "S╞o", and the file's LICS mark (the Lotus
// International Character Set) is decoded by way of 850 and still shown as
// 437, while a Quattro file with that mark is not opened at all. Letters
// that 437 lacks (ã, õ, Á, Ê, Ó...) lose their accents.
class LotusWorksheet {
public:
    static constexpr quint16 wk1Version = 0x0406;
    static constexpr quint16 wq1Version = 0x5120;
    static constexpr int maxRows = 8192; // a worksheet of 1-2-3 release 2 and Quattro Pro for DOS
    static constexpr int maxColumns = 256;
    static constexpr int maxLabelLength = 240;

    explicit LotusWorksheet(quint16 version);

    // Column widths (millimetres), set before the first row.
    void setColumnWidths(const std::vector<double>& widthsMm);
    // Rows come in order. Returns false past the last row the format holds.
    bool addRow(int row, const std::vector<SheetCell>& cells);

    QByteArray bytes() const;

private:
    quint16 version_;
    QByteArray widths_;
    QByteArray cells_;
    int rows_ = 0;
    int columns_ = 0;
};

} // namespace report
