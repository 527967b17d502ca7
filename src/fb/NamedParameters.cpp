#include "fb/NamedParameters.h"

#include "fb/SqlLexer.h"

namespace fb {

NamedParameters NamedParameters::parse(const QByteArray& in)
{
    NamedParameters result;
    result.sql.reserve(in.size());
    const SqlLexer lexer(in);
    const qsizetype n = in.size();
    qsizetype copied = 0; // bytes of `in` already in result.sql
    qsizetype i = 0;
    while (i < n) {
        const SqlLexer::Run run = lexer.runAt(i);
        // Quoted texts, quoted identifiers and comments are copied as they are.
        if (run.span != SqlLexer::Span::Other || in[i] != ':' || i + 1 >= n || !SqlLexer::isWordChar(in[i + 1])) {
            i = run.end;
            continue;
        }
        qsizetype end = i + 1;
        while (end < n && SqlLexer::isWordChar(in[end]))
            ++end;
        result.sql.append(in.constData() + copied, i - copied);
        result.sql.append('?');
        result.positions << QString::fromLatin1(in.constData() + i + 1, end - i - 1).toUpper();
        copied = i = end;
    }
    result.sql.append(in.constData() + copied, n - copied);
    return result;
}

} // namespace fb
