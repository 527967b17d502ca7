#include "library/CommercialList.h"

#include "core/ControlTrim.h"
#include "core/TextLines.h"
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
    core::TextLines lines(content);
    QByteArray line;
    // An empty line ends the list.
    while (lines.next(line) && !line.isEmpty())
        entries.append(Entry{core::ControlTrim::trimmed(line.left(nameColumns)),
                             core::ControlTrim::trimmed(
                                 line.mid(std::min(nameColumns, line.size()), displayEnd - nameColumns))});
    return entries;
}

QList<CommercialList::Entry> CommercialList::read(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("File not found");
    return parse(core::WholeFile::read(path));
}

} // namespace library
