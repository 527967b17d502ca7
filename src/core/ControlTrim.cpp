#include "core/ControlTrim.h"

namespace core {

namespace {

template <typename Text>
Text trimBothEnds(const Text& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && ControlTrim::isBlankOrControl(text[start]))
        ++start;
    while (end > start && ControlTrim::isBlankOrControl(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

} // namespace

QByteArray ControlTrim::trimmed(const QByteArray& text)
{
    return trimBothEnds(text);
}

QString ControlTrim::trimmed(const QString& text)
{
    return trimBothEnds(text);
}

} // namespace core
