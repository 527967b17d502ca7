#include "fb/script/ScriptSplitter.h"

#include "fb/script/ScriptLexer.h"

#include <cstring>

namespace fb {

ScriptSplitter::ScriptSplitter(const QByteArray& script, const QByteArray& terminator)
    : script_(script), terminator_(terminator.isEmpty() ? QByteArray(";") : terminator)
{
}

void ScriptSplitter::setTerminator(const QByteArray& terminator)
{
    if (!terminator.isEmpty())
        terminator_ = terminator;
}

bool ScriptSplitter::parseSetTerm(const QByteArray& statement, QByteArray& terminator)
{
    ScriptLexer lexer(statement);
    if (!lexer.is(lexer.next(), "SET"))
        return false;
    if (!lexer.abbreviates(lexer.next(), "TERMINATOR", 4))
        return false;
    // The new terminator is the first run of non-blank characters; anything
    // after it is ignored, as isql does.
    const char* s = statement.constData();
    const int n = statement.size();
    int begin = lexer.position();
    while (begin < n && ScriptLexer::isSpace(s[begin]))
        ++begin;
    int end = begin;
    while (end < n && !ScriptLexer::isSpace(s[end]))
        ++end;
    terminator = statement.mid(begin, end - begin);
    return true;
}

ScriptSplitter::Piece ScriptSplitter::finish(Piece piece, int start, int end, int line, Statement& statement)
{
    done_ = true;
    pos_ = script_.size();
    statement.text = script_.mid(start, end - start).trimmed();
    statement.line = line;
    return piece;
}

ScriptSplitter::Piece ScriptSplitter::next(Statement& statement)
{
    statement = Statement();
    if (done_)
        return Piece::End;

    const char* s = script_.constData();
    const int n = script_.size();

    for (;;) {
        const int start = pos_;
        int firstLine = 0;      // line of the first non-blank byte
        bool content = false;   // anything but blanks and comments seen
        int i = pos_;
        for (;;) {
            if (i >= n) {
                pos_ = i;
                if (!content)
                    return finish(Piece::End, start, start, 0, statement);
                return finish(Piece::MissingTerminator, start, n, firstLine, statement);
            }
            const char c = s[i];
            if (c == '\n') {
                ++line_;
                ++i;
                continue;
            }
            if (c == '\r') {
                ++line_;
                ++i;
                if (i < n && s[i] == '\n')
                    ++i;
                continue;
            }
            if (ScriptLexer::isSpace(c)) {
                ++i;
                continue;
            }
            if (firstLine == 0)
                firstLine = line_;

            if (c == '\'' || c == '"') {
                content = true;
                ++i;
                bool closed = false;
                while (i < n) {
                    const char d = s[i];
                    if (d == c) {
                        if (i + 1 < n && s[i + 1] == c) {
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (d == '\n' || (d == '\r' && !(i + 1 < n && s[i + 1] == '\n')))
                        ++line_;
                    ++i;
                }
                if (!closed)
                    return finish(Piece::UnterminatedString, start, n, firstLine, statement);
                continue;
            }
            if (c == '-' && i + 1 < n && s[i + 1] == '-') {
                while (i < n && s[i] != '\n' && s[i] != '\r')
                    ++i;
                continue;
            }
            if (c == '/' && i + 1 < n && s[i + 1] == '*') {
                const int commentStart = i;
                i += 2;
                bool closed = false;
                while (i < n) {
                    const char d = s[i];
                    if (d == '*' && i + 1 < n && s[i + 1] == '/') {
                        i += 2;
                        closed = true;
                        break;
                    }
                    if (d == '\n' || (d == '\r' && !(i + 1 < n && s[i + 1] == '\n')))
                        ++line_;
                    ++i;
                }
                if (!closed) {
                    // An unclosed comment ends the text; a statement begun
                    // before it has no terminator.
                    if (!content)
                        return finish(Piece::UnclosedComment, start, start, 0, statement);
                    return finish(Piece::MissingTerminator, start, commentStart, firstLine, statement);
                }
                continue;
            }
            const int termLength = terminator_.size();
            if (c == terminator_.at(0) && n - i >= termLength
                && std::memcmp(s + i, terminator_.constData(), size_t(termLength)) == 0) {
                pos_ = i + termLength;
                if (!content)
                    break; // an empty statement: look for the next one
                statement.text = script_.mid(start, i - start).trimmed();
                statement.line = firstLine;
                QByteArray newTerminator;
                if (parseSetTerm(statement.text, newTerminator)) {
                    setTerminator(newTerminator);
                    statement = Statement();
                    break;
                }
                return Piece::Statement;
            }
            content = true;
            ++i;
        }
    }
}

} // namespace fb
