#include "report/export/BiffWorkbook.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace report {

namespace {

// Little-endian record builder.
class Record {
public:
    explicit Record(quint16 type)
        : type_(type)
    {
    }
    Record& u8(quint8 value)
    {
        data_.append(static_cast<char>(value));
        return *this;
    }
    Record& u16(quint16 value)
    {
        char bytes[2];
        qToLittleEndian(value, bytes);
        data_.append(bytes, 2);
        return *this;
    }
    Record& u32(quint32 value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        data_.append(bytes, 4);
        return *this;
    }
    Record& f64(double value)
    {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        char bytes[8];
        qToLittleEndian(bits, bytes);
        data_.append(bytes, 8);
        return *this;
    }
    Record& bytes(const QByteArray& value)
    {
        data_.append(value);
        return *this;
    }
    // The characters of a text with its option byte: one byte a character
    // when all fit in Latin-1, UTF-16 otherwise.
    Record& characters(const QString& text)
    {
        const bool wide = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
        u8(wide ? 1 : 0);
        for (QChar c : text) {
            if (wide)
                u16(c.unicode());
            else
                u8(static_cast<quint8>(c.unicode()));
        }
        return *this;
    }
    void appendTo(QByteArray& stream) const
    {
        char head[4];
        qToLittleEndian(type_, head);
        qToLittleEndian(static_cast<quint16>(data_.size()), head + 2);
        stream.append(head, 4);
        stream.append(data_);
    }

private:
    quint16 type_;
    QByteArray data_;
};

constexpr quint16 BOF = 0x0809;
constexpr quint16 EOF_ = 0x000A;
constexpr quint16 CODEPAGE = 0x0042;
constexpr quint16 WINDOW1 = 0x003D;
constexpr quint16 FONT = 0x0031;
constexpr quint16 XF = 0x00E0;
constexpr quint16 STYLE = 0x0293;
constexpr quint16 BOUNDSHEET = 0x0085;
constexpr quint16 DIMENSIONS = 0x0200;
constexpr quint16 COLINFO = 0x007D;
constexpr quint16 WINDOW2 = 0x023E;
constexpr quint16 LABEL = 0x0204;
constexpr quint16 NUMBER = 0x0203;
constexpr quint16 WSBOOL = 0x0081;
constexpr quint16 HORIZONTALPAGEBREAKS = 0x001B;
constexpr quint16 LEFTMARGIN = 0x0026;
constexpr quint16 RIGHTMARGIN = 0x0027;
constexpr quint16 TOPMARGIN = 0x0028;
constexpr quint16 BOTTOMMARGIN = 0x0029;
constexpr quint16 SETUP = 0x00A1;

constexpr double mmPerInch = 25.4;

constexpr quint16 normalCellXf = 15;
constexpr quint16 boldCellXf = 16;

void bof(QByteArray& stream, quint16 kind)
{
    Record(BOF).u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x06).appendTo(stream);
}

void font(QByteArray& stream, bool bold)
{
    Record(FONT)
        .u16(200) // 10 points, in twentieths
        .u16(0)
        .u16(0x7FFF)
        .u16(bold ? 700 : 400)
        .u16(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(5)
        .characters(QStringLiteral("Arial"))
        .appendTo(stream);
}

void xf(QByteArray& stream, quint16 fontIndex, bool style)
{
    Record(XF)
        .u16(fontIndex)
        .u16(0)                      // General number format
        .u16(style ? 0xFFF5 : 0x0001) // style: locked, parent none; cell: locked, parent style 0
        .u8(0x20)                    // bottom aligned
        .u8(0)
        .u8(0)
        .u8(style ? 0xF4 : 0x00)
        .u32(0)
        .u32(0)
        .u16(0x20C0)
        .appendTo(stream);
}

QString sheetName(size_t index)
{
    return index == 0 ? QStringLiteral("Relatório") : QStringLiteral("Relatório (%1)").arg(index + 1);
}

} // namespace

BiffWorkbook::BiffWorkbook(std::vector<double> columnWidthsMm, SheetPrintSetup printSetup, int rowsPerSheet)
    : widths_(std::move(columnWidthsMm))
    , printSetup_(printSetup)
    , rowsPerSheet_(std::clamp(rowsPerSheet, 1, maxRows))
{
}

void BiffWorkbook::addPage(const SheetGrid::PageRows& rows)
{
    if (rows.empty())
        return;
    tallestPage_ = std::max(tallestPage_, static_cast<int>(rows.size()));
    // A page that does not fit the rest of the sheet opens the next one.
    if (sheets_.empty() || (sheets_.back().rows > 0 && sheets_.back().rows + static_cast<int>(rows.size()) > rowsPerSheet_))
        sheets_.emplace_back();
    if (sheets_.back().rows > 0)
        sheets_.back().breaks.push_back(sheets_.back().rows);
    for (const std::vector<SheetCell>& cells : rows) {
        // Only a page longer than a whole sheet goes on over a sheet's end.
        if (sheets_.back().rows == rowsPerSheet_)
            sheets_.emplace_back();
        addRow(sheets_.back(), cells);
    }
}

void BiffWorkbook::addRow(Sheet& sheet, const std::vector<SheetCell>& cells)
{
    const auto localRow = static_cast<quint16>(sheet.rows);
    ++sheet.rows;
    for (const SheetCell& cell : cells) {
        const int column = std::min(cell.column, maxColumns - 1);
        sheet.columns = std::max(sheet.columns, column + 1);
        const quint16 format = cell.bold ? boldCellXf : normalCellXf;
        if (cell.isNumber) {
            Record(NUMBER).u16(localRow).u16(static_cast<quint16>(column)).u16(format).f64(cell.number).appendTo(
                sheet.cells);
        } else {
            const QString text = cell.text.left(maxLabelLength);
            Record(LABEL)
                .u16(localRow)
                .u16(static_cast<quint16>(column))
                .u16(format)
                .u16(static_cast<quint16>(text.size()))
                .characters(text)
                .appendTo(sheet.cells);
        }
    }
}

QByteArray BiffWorkbook::globals(const std::vector<quint32>& sheetOffsets) const
{
    QByteArray stream;
    bof(stream, 0x0005);
    Record(CODEPAGE).u16(1200).appendTo(stream);
    Record(WINDOW1).u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258).appendTo(
        stream);
    // Font 4 does not exist in BIFF: the fifth record is font 5. Font 1 is bold.
    font(stream, false);
    font(stream, true);
    font(stream, false);
    font(stream, false);
    font(stream, false);
    for (int i = 0; i < 15; ++i)
        xf(stream, 0, true);
    xf(stream, 0, false); // 15: normal cells
    xf(stream, 1, false); // 16: bold cells
    Record(STYLE).u16(0x8000).u8(0).u8(0xFF).appendTo(stream);
    for (size_t i = 0; i < sheetOffsets.size(); ++i) {
        const QString name = sheetName(i);
        Record(BOUNDSHEET).u32(sheetOffsets[i]).u8(0).u8(0).u8(static_cast<quint8>(name.size())).characters(name).appendTo(
            stream);
    }
    Record(EOF_).appendTo(stream);
    return stream;
}

QByteArray BiffWorkbook::sheetStream(const Sheet& sheet) const
{
    QByteArray stream;
    bof(stream, 0x0010);
    // Page setup: the sheet's own scale (no fitting, which would drop the
    // manual breaks), a break where each report page ends, the margins and
    // A4 in the report's orientation.
    Record(WSBOOL).u16(0x04C1).appendTo(stream);
    if (!sheet.breaks.empty()) {
        Record breaks(HORIZONTALPAGEBREAKS);
        const size_t count = std::min<size_t>(sheet.breaks.size(), SheetPrintSetup::maxBreaks);
        breaks.u16(static_cast<quint16>(count));
        for (size_t i = 0; i < count; ++i)
            breaks.u16(static_cast<quint16>(sheet.breaks[i])).u16(0).u16(maxColumns - 1);
        breaks.appendTo(stream);
    }
    Record(LEFTMARGIN).f64(printSetup_.leftMm() / mmPerInch).appendTo(stream);
    Record(RIGHTMARGIN).f64(printSetup_.rightMm() / mmPerInch).appendTo(stream);
    Record(TOPMARGIN).f64(printSetup_.topMm() / mmPerInch).appendTo(stream);
    Record(BOTTOMMARGIN).f64(printSetup_.bottomMm() / mmPerInch).appendTo(stream);
    Record(SETUP)
        .u16(SheetPrintSetup::a4Paper)
        .u16(static_cast<quint16>(printSetup_.scalePercent(tallestPage_)))
        .u16(1) // first page number
        .u16(1) // fit to width (unused)
        .u16(0) // fit to height (unused)
        .u16(printSetup_.landscape() ? 0x0000 : 0x0002) // settings valid; portrait or landscape
        .u16(600)
        .u16(600)
        .f64(0.0) // header and footer margins: none printed
        .f64(0.0)
        .u16(1) // copies
        .appendTo(stream);
    for (size_t column = 0; column < widths_.size() && column < static_cast<size_t>(maxColumns); ++column) {
        // Widths in 1/256 of a character, about 2 mm a character.
        const auto width = static_cast<quint16>(std::clamp(widths_[column] / 2.0 * 256, 256.0, 65535.0));
        Record(COLINFO)
            .u16(static_cast<quint16>(column))
            .u16(static_cast<quint16>(column))
            .u16(width)
            .u16(normalCellXf)
            .u16(0)
            .u16(0)
            .appendTo(stream);
    }
    Record(DIMENSIONS)
        .u32(0)
        .u32(static_cast<quint32>(sheet.rows))
        .u16(0)
        .u16(static_cast<quint16>(sheet.columns))
        .u16(0)
        .appendTo(stream);
    Record(WINDOW2).u16(0x06B6).u16(0).u16(0).u16(0x40).u16(0).u16(0).u32(0).appendTo(stream);
    stream.append(sheet.cells);
    Record(EOF_).appendTo(stream);
    return stream;
}

QByteArray BiffWorkbook::stream()
{
    if (sheets_.empty())
        sheets_.resize(1);
    // The globals hold each sheet's offset, and their own size does not
    // depend on the offsets' values: measure with zeros, then write.
    const auto globalsSize = static_cast<quint32>(globals(std::vector<quint32>(sheets_.size(), 0)).size());
    std::vector<QByteArray> sheetStreams;
    std::vector<quint32> offsets;
    quint32 offset = globalsSize;
    for (const Sheet& sheet : sheets_) {
        sheetStreams.push_back(sheetStream(sheet));
        offsets.push_back(offset);
        offset += static_cast<quint32>(sheetStreams.back().size());
    }
    QByteArray result = globals(offsets);
    for (const QByteArray& sheet : sheetStreams)
        result.append(sheet);
    return result;
}

} // namespace report
