#include "airing/ProofIndex.h"

#include "core/WholeFile.h"

#include <QFile>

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

namespace airing {

QStringList ProofIndex::filesListed(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Fields as text() writes them: ";" between, quotes doubled inside quotes.
    QStringList files;
    QStringList row;
    QString field;
    bool quoted = false;
    bool header = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text.at(i + 1) == u'"')
                field += c, ++i;
            else
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            row << field;
            field.clear();
        } else if (c == u'\n') {
            row << field;
            field.clear();
            if (!header && row.size() == 4)
                files << row[3];
            header = false;
            row.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    return files;
}

} // namespace airing
