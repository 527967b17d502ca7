#include "fb/script/ScriptPassword.h"

#include "fb/SqlLexer.h"

namespace fb {

namespace {

const QByteArray kMask = "********";

// PASSWORD and the forms people type by mistake: the server refuses those,
// and the refused statement is what the message shows.
bool isPasswordWord(const SqlLexer& lexer, const SqlLexer::Token& token)
{
    return lexer.is(token, "PASSWORD") || lexer.is(token, "PASSWD") || lexer.is(token, "PWD");
}

bool startsAValue(char c)
{
    // A comma, parenthesis or operator after the word means a column of that
    // name, not a password.
    return c != ',' && c != '(' && c != ')' && c != ';' && c != '=';
}

} // namespace

QByteArray maskPasswords(const QByteArray& statement)
{
    SqlLexer lexer(statement);
    QByteArray masked;
    qsizetype copied = 0;
    for (;;) {
        const SqlLexer::Token token = lexer.next();
        if (token.kind == SqlLexer::Kind::End)
            break;
        if (!isPasswordWord(lexer, token))
            continue;
        // "PASSWORD = 'x'" and "PASSWORD='x'" as well as "PASSWORD 'x'".
        SqlLexer after = lexer;
        after.skipBlanks();
        if (after.position() < statement.size() && statement.at(after.position()) == '=')
            after = SqlLexer(statement, after.position() + 1);
        const SqlLexer::Token value = after.nextValue();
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
        lexer = SqlLexer(statement, value.end);
    }
    if (copied == 0)
        return statement;
    masked += statement.mid(copied);
    return masked;
}

} // namespace fb
