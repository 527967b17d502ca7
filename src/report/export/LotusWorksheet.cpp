#include "report/export/LotusWorksheet.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>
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

// The text of a label in code page 437: the letters 437 holds as they are,
// the others (ã, õ, Á, Â, À, Ê, Í, Ó, Ô, Õ, Ú...) without their accents, so a
// reader decoding 437 shows every text right or unaccented, never with other
// characters; what has no letter behind it becomes "?".
QByteArray dosText(const QString& text)
{
    // Code page 437 from 0x80: the accented letters and the signs beside them.
    static const QHash<char16_t, char> table = [] {
        const QString upperHalf = QStringLiteral("ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»");
        QHash<char16_t, char> map;
        for (qsizetype i = 0; i < upperHalf.size(); ++i)
            map.insert(upperHalf[i].unicode(), static_cast<char>(0x80 + i));
        map.insert(u'ß', static_cast<char>(0xE1));
        map.insert(u'µ', static_cast<char>(0xE6));
        map.insert(u'±', static_cast<char>(0xF1));
        map.insert(u'°', static_cast<char>(0xF8));
        map.insert(u'·', static_cast<char>(0xFA));
        map.insert(u'²', static_cast<char>(0xFD));
        return map;
    }();
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (const auto found = table.constFind(u); found != table.constEnd()) {
            out += *found;
        } else {
            const QString letters = QString(c).normalized(QString::NormalizationForm_D);
            out += !letters.isEmpty() && letters[0].unicode() < 0x80 && letters[0].isLetter()
                       ? static_cast<char>(letters[0].unicode())
                       : '?';
        }
    }
    return out;
}

void record(QByteArray& stream, quint16 type, const QByteArray& data)
{
    append16(stream, type);
    append16(stream, static_cast<quint16>(data.size()));
    stream.append(data);
}

} // namespace

LotusWorksheet::LotusWorksheet(quint16 version)
    : version_(version)
{
}

void LotusWorksheet::setColumnWidths(const std::vector<double>& widthsMm)
{
    for (size_t column = 0; column < widthsMm.size() && column < static_cast<size_t>(maxColumns); ++column) {
        QByteArray data;
        append16(data, static_cast<quint16>(column));
        // Characters of about 2 mm.
        data.append(static_cast<char>(std::clamp(static_cast<int>(std::lround(widthsMm[column] / 2.0)), 1, 240)));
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
            const QByteArray text = dosText(cell.text).left(maxLabelLength);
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
