#include "rundown/BreakLine.h"

#include "core/ControlTrim.h"

namespace rundown {

namespace {

// Columns are numbered from 1; a range beyond the end gives what is there.
QByteArray columns(const QByteArray& line, int first, int last)
{
    return line.mid(first - 1, last - first + 1);
}

} // namespace

BreakLine BreakLine::parse(const QByteArray& line)
{
    BreakLine parsed;
    parsed.key = core::ControlTrim::trimmed(columns(line, 1, 5));
    parsed.duration = "00:" + core::ControlTrim::trimmed(columns(line, 13, 17));
    return parsed;
}

} // namespace rundown
