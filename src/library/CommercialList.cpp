#include "library/CommercialList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

constexpr qsizetype nameColumns = 90;
constexpr qsizetype displayEnd = 135;

bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

QByteArray CommercialList::trimmed(const QByteArray& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && isBlankOrControl(text[start]))
        ++start;
    while (end > start && isBlankOrControl(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

QList<CommercialList::Entry> CommercialList::parse(const QByteArray& content)
{
    QList<Entry> entries;
    qsizetype at = 0;
    const qsizetype size = content.size();
    while (at < size) {
        // A line ends at CR LF, LF or a lone CR, as the suite's text files are read.
        qsizetype end = at;
        while (end < size && content[end] != '\r' && content[end] != '\n')
            ++end;
        if (end == at)
            break; // an empty line ends the list
        const QByteArray line = content.mid(at, end - at);
        entries.append(Entry{trimmed(line.left(nameColumns)),
                             trimmed(line.mid(std::min(nameColumns, line.size()), displayEnd - nameColumns))});
        at = end;
        if (at < size && content[at] == '\r')
            ++at;
        if (at < size && content[at] == '\n')
            ++at;
    }
    return entries;
}

QList<CommercialList::Entry> CommercialList::read(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("File not found");
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                                     .arg(QDir::toNativeSeparators(path), file.errorString())
                                     .toStdString());
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                                     .arg(QDir::toNativeSeparators(path), file.errorString())
                                     .toStdString());
    return parse(content);
}
