#include "rundown/BreakLine.h"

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
    parsed.key = trimControls(columns(line, 1, 5));
    parsed.duration = "00:" + trimControls(columns(line, 13, 17));
    return parsed;
}

QByteArray BreakLine::trimControls(const QByteArray& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && static_cast<unsigned char>(text[start]) <= 32)
        ++start;
    while (end > start && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.mid(start, end - start);
}
