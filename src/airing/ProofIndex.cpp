#include "airing/ProofIndex.h"

#include "core/WholeFile.h"

namespace airing {

const QString ProofIndex::fileName = QStringLiteral("indice.csv");

QByteArray ProofIndex::field(const QString& value)
{
    QByteArray bytes = value.toUtf8();
    if (!bytes.contains(';') && !bytes.contains('"') && !bytes.contains('\r') && !bytes.contains('\n'))
        return bytes;
    return '"' + bytes.replace("\"", "\"\"") + '"';
}

QByteArray ProofIndex::text() const
{
    QByteArray out = "\xEF\xBB\xBF";
    auto line = [&out](const QStringList& fields) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += ';';
            out += field(fields[i]);
        }
        out += "\r\n";
    };
    line({QStringLiteral("Contrato"), QStringLiteral("Cliente"), QStringLiteral("Inserções"), QStringLiteral("Arquivo")});
    for (const Entry& entry : entries_)
        line({entry.contract, entry.client, QString::number(entry.airings), entry.file});
    return out;
}

void ProofIndex::write(const QString& path) const
{
    core::WholeFile::write(path, text());
}

} // namespace airing
