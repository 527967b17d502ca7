#include "fb/script/ScriptPassword.h"

#include "fb/SqlLexer.h"

namespace fb {

namespace {

const QByteArray kMask = "********";

bool startsAValue(char c)
{
    // A comma, parenthesis or operator after PASSWORD means a column of that
    // name, not a password.
    return c != ',' && c != '(' && c != ')' && c != ';' && c != '=';
}

} // namespace

QByteArray maskPasswords(const QByteArray& statement)
{
    SqlLexer lexer(statement);
    QByteArray masked;
    int copied = 0;
    for (;;) {
        const SqlLexer::Token token = lexer.next();
        if (token.kind == SqlLexer::Kind::End)
            break;
        if (!lexer.is(token, "PASSWORD"))
            continue;
        const SqlLexer::Token value = lexer.nextValue();
        if (value.kind == SqlLexer::Kind::End || !startsAValue(statement.at(value.begin)))
            continue;
        masked += statement.mid(copied, value.begin - copied);
        // A q-string (q'{...}') is shown as a plain quoted text.
        const char first = statement.at(value.begin);
        const char quote = (first == 'q' || first == 'Q') ? '\'' : first;
        if (value.kind == SqlLexer::Kind::Quoted)
            masked += quote + kMask + quote;
        else if (value.kind == SqlLexer::Kind::Unterminated)
            masked += quote + kMask;
        else
            masked += kMask;
        copied = value.end;
    }
    if (copied == 0)
        return statement;
    masked += statement.mid(copied);
    return masked;
}

} // namespace fb
