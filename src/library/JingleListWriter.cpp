#include "library/JingleListWriter.h"

#include "core/ControlTrim.h"
#include "core/WholeFile.h"
#include "fb/Dataset.h"
#include "fb/Field.h"

#include <QBuffer>

#include <charconv>

namespace library {

namespace {

constexpr qsizetype chunkSize = 60 * 1024;

// A fitted field written onto the end of a line.
void appendField(QByteArray& line, QByteArrayView value, char fill, int width)
{
    const QByteArrayView kept = core::ControlTrim::trimmedEnd(value);
    if (kept.size() >= width) {
        line.append(kept.data(), width);
    } else {
        line.append(kept);
        line.append(width - kept.size(), fill);
    }
}

void appendNumber(QByteArray& line, qlonglong value, int width)
{
    // Decimal, no leading zeros, "-" before a negative value; fitted as a text.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    appendField(line, QByteArrayView(digits, end - digits), ' ', width);
}

} // namespace

QByteArray JingleListWriter::fitted(const QByteArray& value, char fill, int width)
{
    QByteArray field;
    field.reserve(width);
    appendField(field, value, fill, width);
    return field;
}

void JingleListWriter::writeTo(const QString& fileName) const
{
    core::WholeFile::write(fileName, [this](QIODevice& device) { writeTo(device); });
}

QByteArray JingleListWriter::toBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeTo(buffer);
    return bytes;
}

void JingleListWriter::writeTo(QIODevice& device) const
{
    // A forward-only dataset cannot go back to its first row once it moved
    // on: a dataset read before is read again from the database.
    if (!rows_.isOpen())
        rows_.open();
    else if (!rows_.bof())
        rows_.refresh();
    // The fields of the line, looked up once; each reads the current row.
    const fb::Field codigo = rows_.fieldByName(QStringLiteral("VIN_CODIGO"));
    const fb::Field nome = rows_.fieldByName(QStringLiteral("VIN_NOME"));
    const fb::Field tempo = rows_.fieldByName(QStringLiteral("VIN_TEMPO"));
    const fb::Field tipo = rows_.fieldByName(QStringLiteral("VIN_TIPO"));
    const fb::Field arquivo = rows_.fieldByName(QStringLiteral("VIN_ARQUIVO"));
    const fb::Field segundos = rows_.fieldByName(QStringLiteral("VIN_SEGUNDOS"));

    // Written in large pieces of our own: the device needs no buffer in between.
    QByteArray chunk;
    chunk.reserve(64 * 1024);
    unsigned rows = 0;
    for (rows_.first(); !rows_.eof(); rows_.next()) {
        // The texts are read where they lie in the fetched row, with no copy.
        appendNumber(chunk, codigo.asInteger(), 10);
        appendField(chunk, nome.textView(), ' ', 45);
        appendField(chunk, tempo.textView(), ' ', 5);
        appendField(chunk, tipo.textView(), ' ', 1);
        appendField(chunk, arquivo.textView(), ' ', 256);
        appendNumber(chunk, segundos.asInteger(), 10);
        chunk += "\r\n";
        if (chunk.size() >= chunkSize) {
            core::WholeFile::writeAll(device, chunk);
            chunk.resize(0); // keeps the buffer for the next lines
        }
        if ((++rows & 63) == 0 && betweenRows_)
            betweenRows_();
    }
    if (!chunk.isEmpty())
        core::WholeFile::writeAll(device, chunk);
}

} // namespace library
