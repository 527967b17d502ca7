#include "rundown/DayFileLines.h"

#include "core/TextLines.h"

namespace rundown {

namespace {

constexpr char ctrlZ = 26;

} // namespace

QList<QByteArray> dayFileLines(const QByteArray& content)
{
    QList<QByteArray> taken;
    core::TextLines reader(content);
    QByteArray line;
    while (reader.next(line) && !line.isEmpty() && !line.startsWith(ctrlZ))
        taken.append(line);
    return taken;
}

} // namespace rundown
