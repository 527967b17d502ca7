#include "library/CommercialList.h"

#include "core/ControlTrim.h"
#include "core/WholeFile.h"

#include <QFileInfo>

#include <stdexcept>

namespace library {

namespace {

constexpr qsizetype nameColumns = 90;
constexpr qsizetype displayEnd = 135;

} // namespace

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
        entries.append(Entry{core::ControlTrim::trimmed(line.left(nameColumns)),
                             core::ControlTrim::trimmed(
                                 line.mid(std::min(nameColumns, line.size()), displayEnd - nameColumns))});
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
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("File not found");
    return parse(core::WholeFile::read(path));
}

} // namespace library
