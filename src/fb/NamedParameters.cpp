#include "fb/NamedParameters.h"

namespace fb {

namespace {

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// Copies a quoted run ('...' or "...", doubled quotes inside) and returns the
// index after it.
qsizetype copyQuoted(const QByteArray& in, qsizetype i, QByteArray& out)
{
    const char quote = in[i];
    out += in[i++];
    while (i < in.size()) {
        out += in[i];
        if (in[i] == quote) {
            if (i + 1 < in.size() && in[i + 1] == quote) {
                out += in[i + 1];
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

} // namespace

NamedParameters NamedParameters::parse(const QByteArray& in)
{
    NamedParameters result;
    result.sql.reserve(in.size());
    qsizetype i = 0;
    while (i < in.size()) {
        const char c = in[i];
        if (c == '\'' || c == '"') {
            i = copyQuoted(in, i, result.sql);
        } else if (c == '-' && i + 1 < in.size() && in[i + 1] == '-') {
            qsizetype end = in.indexOf('\n', i);
            end = end < 0 ? in.size() : end;
            result.sql += in.mid(i, end - i);
            i = end;
        } else if (c == '/' && i + 1 < in.size() && in[i + 1] == '*') {
            qsizetype end = in.indexOf("*/", i + 2);
            end = end < 0 ? in.size() : end + 2;
            result.sql += in.mid(i, end - i);
            i = end;
        } else if (c == ':' && i + 1 < in.size() && isNameChar(in[i + 1])) {
            qsizetype start = ++i;
            while (i < in.size() && isNameChar(in[i]))
                ++i;
            result.positions << QString::fromLatin1(in.mid(start, i - start)).toUpper();
            result.sql += '?';
        } else {
            result.sql += c;
            ++i;
        }
    }
    return result;
}

} // namespace fb
