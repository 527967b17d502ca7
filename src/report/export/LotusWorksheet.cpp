#include "report/export/LotusWorksheet.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace report {

namespace {

constexpr quint16 BOF = 0x0000;
constexpr quint16 EOF_ = 0x0001;
constexpr quint16 RANGE = 0x0006;
constexpr quint16 COLW1 = 0x0008;
constexpr quint16 NUMBER = 0x000E;
constexpr quint16 LABEL = 0x000F;

// Cell format byte: unprotected, the sheet's default display.
constexpr char defaultFormat = 0x7F;

void append16(QByteArray& bytes, quint16 value)
{
    char data[2];
    qToLittleEndian(value, data);
    bytes.append(data, 2);
}

void record(QByteArray& stream, quint16 type, const QByteArray& data)
{
    append16(stream, type);
    append16(stream, static_cast<quint16>(data.size()));
    stream.append(data);
}

} // namespace

LotusWorksheet::LotusWorksheet(quint16 version, const char* labelEncoding)
    : version_(version)
    , encoder_(labelEncoding)
{
}

void LotusWorksheet::setColumnWidths(const std::vector<double>& widthsMm)
{
    for (size_t column = 0; column < widthsMm.size() && column < static_cast<size_t>(maxColumns); ++column) {
        QByteArray data;
        append16(data, static_cast<quint16>(column));
        // Characters of about 2 mm.
        data.append(static_cast<char>(std::clamp(static_cast<int>(widthsMm[column] / 2.0 + 0.5), 1, 240)));
        record(widths_, COLW1, data);
    }
}

bool LotusWorksheet::addRow(int row, const std::vector<SheetCell>& cells)
{
    if (row >= maxRows)
        return false;
    rows_ = std::max(rows_, row + 1);
    for (const SheetCell& cell : cells) {
        const int column = std::min(cell.column, maxColumns - 1);
        columns_ = std::max(columns_, column + 1);
        QByteArray data;
        data.append(defaultFormat);
        append16(data, static_cast<quint16>(column));
        append16(data, static_cast<quint16>(row));
        if (cell.isNumber) {
            quint64 bits;
            std::memcpy(&bits, &cell.number, sizeof bits);
            char number[8];
            qToLittleEndian(bits, number);
            data.append(number, 8);
            record(cells_, NUMBER, data);
        } else {
            // The apostrophe aligns the label left; the text ends with a zero.
            // Quattro Pro puts the text's length in front of it.
            const QByteArray text = QByteArray(encoder_.encode(cell.text)).left(maxLabelLength);
            data.append('\'');
            if (version_ == wq1Version)
                data.append(static_cast<char>(text.size()));
            data.append(text);
            data.append('\0');
            record(cells_, LABEL, data);
        }
    }
    return true;
}

QByteArray LotusWorksheet::bytes() const
{
    QByteArray stream;
    QByteArray version;
    append16(version, version_);
    record(stream, BOF, version);
    QByteArray range;
    append16(range, 0);
    append16(range, 0);
    append16(range, static_cast<quint16>(std::max(columns_, 1) - 1));
    append16(range, static_cast<quint16>(std::max(rows_, 1) - 1));
    record(stream, RANGE, range);
    stream.append(widths_);
    stream.append(cells_);
    record(stream, EOF_, {});
    return stream;
}

} // namespace report
