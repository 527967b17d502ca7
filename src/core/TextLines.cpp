#include "core/TextLines.h"

namespace core {

bool TextLines::next(QByteArray& line)
{
    if (pos_ >= text_.size())
        return false;
    const qsizetype end = lineEnd(text_, pos_);
    line = text_.mid(pos_, end - pos_);
    pos_ = afterLineEnd(text_, end);
    return true;
}

qsizetype TextLines::lineEnd(const QByteArray& text, qsizetype pos)
{
    const char* s = text.constData();
    const qsizetype n = text.size();
    while (pos < n && !isLineEndChar(s[pos]))
        ++pos;
    return pos;
}

qsizetype TextLines::afterLineEnd(const QByteArray& text, qsizetype pos)
{
    const qsizetype n = text.size();
    if (pos >= n)
        return n;
    if (text[pos] == '\r' && pos + 1 < n && text[pos + 1] == '\n')
        return pos + 2;
    return pos + 1;
}

QByteArray TextLines::withLfLineEnds(QByteArray text)
{
    if (!text.contains('\r'))
        return text;
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

} // namespace core
