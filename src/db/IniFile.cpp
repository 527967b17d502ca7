#include "db/IniFile.h"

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
    bool inSection = false;
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        QByteArray trimmed = line.trimmed();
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
