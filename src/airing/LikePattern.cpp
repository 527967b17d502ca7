#include "airing/LikePattern.h"

#include <vector>

namespace airing {

namespace {

char upperOf(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
        return static_cast<char>(byte - 0x20);
    switch (byte) {
    case 0x9A: return static_cast<char>(0x8A); // š
    case 0x9C: return static_cast<char>(0x8C); // œ
    case 0x9E: return static_cast<char>(0x8E); // ž
    case 0xFF: return static_cast<char>(0x9F); // ÿ
    default: return c;
    }
}

} // namespace

QByteArray LikePattern::upper(QByteArrayView text)
{
    QByteArray upper(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        upper[i] = upperOf(text[i]);
    return upper;
}

bool LikePattern::matches(QByteArrayView value, bool isNull) const
{
    if (isNull)
        return false;
    const QByteArray text = upper(value);
    // Greedy matching with one back-track point per %: linear in practice.
    qsizetype p = 0, t = 0, star = -1, resume = 0;
    const qsizetype pn = pattern_.size(), tn = text.size();
    while (t < tn) {
        if (p < pn && pattern_[p] == '%') {
            star = p++;
            resume = t;
        } else if (p < pn && (pattern_[p] == '_' || pattern_[p] == text[t])) {
            ++p;
            ++t;
        } else if (star >= 0) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pn && pattern_[p] == '%')
        ++p;
    return p == pn;
}

} // namespace airing
