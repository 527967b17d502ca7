#include "library/JingleListWriter.h"

#include "core/ControlTrim.h"
#include "core/WholeFile.h"
#include "core/WriteBack.h"
#include "fb/Dataset.h"
#include "fb/Field.h"

#include <QBuffer>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace library {

namespace {

constexpr qsizetype chunkSize = 60 * 1024;
// How much is written before the system is asked to start putting it on disk.
constexpr qsizetype writeBackSize = 4 * 1024 * 1024;

// The widths of a line's fields, and the whole line with its CR LF.
constexpr int codigoWidth = 10, nomeWidth = 45, tempoWidth = 5, tipoWidth = 1, arquivoWidth = 256, segundosWidth = 10;
constexpr qsizetype lineLength = codigoWidth + nomeWidth + tempoWidth + tipoWidth + arquivoWidth + segundosWidth + 2;

// A fitted field written at `out`; returns where the next one goes.
char* putField(char* out, QByteArrayView value, char fill, int width)
{
    const QByteArrayView kept = core::ControlTrim::trimmedEnd(value);
    const qsizetype copied = std::min<qsizetype>(kept.size(), width);
    if (copied > 0) // a NULL value has no bytes at all, not even an address
        std::memcpy(out, kept.data(), static_cast<size_t>(copied));
    std::memset(out + copied, fill, static_cast<size_t>(width - copied));
    return out + width;
}

char* putNumber(char* out, qlonglong value, int width)
{
    // Decimal, no leading zeros, "-" before a negative value; fitted as a text.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return putField(out, QByteArrayView(digits, end - digits), ' ', width);
}

} // namespace

QByteArray JingleListWriter::fitted(const QByteArray& value, char fill, int width)
{
    width = std::max(width, 0);
    QByteArray field(width, Qt::Uninitialized);
    putField(field.data(), value, fill, width);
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
    chunk.reserve(chunkSize + lineLength);
    unsigned rows = 0;
    qsizetype notWrittenBack = 0;
    for (rows_.first(); !rows_.eof(); rows_.next()) {
        // Every line has the same length: it is made in place at the end of
        // the piece, the texts copied from where they lie in the fetched row.
        const qsizetype at = chunk.size();
        chunk.resize(at + lineLength);
        char* out = chunk.data() + at;
        out = putNumber(out, codigo.asInteger(), codigoWidth);
        out = putField(out, nome.textView(), ' ', nomeWidth);
        out = putField(out, tempo.textView(), ' ', tempoWidth);
        out = putField(out, tipo.textView(), ' ', tipoWidth);
        out = putField(out, arquivo.textView(), ' ', arquivoWidth);
        out = putNumber(out, segundos.asInteger(), segundosWidth);
        std::memcpy(out, "\r\n", 2);
        if (chunk.size() >= chunkSize) {
            core::WholeFile::writeAll(device, chunk);
            notWrittenBack += chunk.size();
            chunk.resize(0); // keeps the buffer for the next lines
            if (notWrittenBack >= writeBackSize) {
                core::WriteBack::start(device);
                notWrittenBack = 0;
            }
        }
        if ((++rows & 63) == 0 && betweenRows_)
            betweenRows_();
    }
    if (!chunk.isEmpty())
        core::WholeFile::writeAll(device, chunk);
}

} // namespace library
