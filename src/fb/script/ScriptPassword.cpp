#include "fb/script/ScriptPassword.h"

#include "fb/script/ScriptLexer.h"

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
    ScriptLexer lexer(statement);
    QByteArray masked;
    int copied = 0;
    for (;;) {
        const ScriptLexer::Token token = lexer.next();
        if (token.kind == ScriptLexer::Kind::End)
            break;
        if (!lexer.is(token, "PASSWORD"))
            continue;
        const ScriptLexer::Token value = lexer.nextValue();
        if (value.kind == ScriptLexer::Kind::End || !startsAValue(statement.at(value.begin)))
            continue;
        masked += statement.mid(copied, value.begin - copied);
        const char first = statement.at(value.begin);
        if (value.kind == ScriptLexer::Kind::Quoted)
            masked += first + kMask + first;
        else if (value.kind == ScriptLexer::Kind::Unterminated)
            masked += first + kMask;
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
