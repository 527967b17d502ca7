#include "db/IniFile.h"

#include "core/TextLines.h"

#include <QFile>
#include <QFileInfo>

namespace db {

bool IniFile::exists() const
{
    return QFileInfo(path_).isFile();
}

QByteArray IniFile::readString(const QByteArray& section, const QByteArray& key, const QByteArray& fallback) const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    return lookup(file.readAll(), section, key, fallback);
}

QByteArray IniFile::lookup(const QByteArray& content, const QByteArray& section, const QByteArray& key,
                           const QByteArray& fallback)
{
    // Some Windows editors save a UTF-8 byte-order mark in front of the text;
    // it is no part of the first line.
    static const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
    const QByteArray text = content.startsWith(byteOrderMark) ? content.mid(byteOrderMark.size()) : content;
    bool inSection = false;
    core::TextLines lines(text);
    QByteArray line;
    while (lines.next(line)) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            const qsizetype close = trimmed.indexOf(']');
            QByteArray name = close > 0 ? trimmed.mid(1, close - 1).trimmed() : QByteArray();
            inSection = close > 0 && name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype equals = trimmed.indexOf('=');
        if (equals <= 0)
            continue;
        if (trimmed.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return trimmed.mid(equals + 1).trimmed();
    }
    return fallback;
}

} // namespace db
