#include "fb/script/ScriptSplitter.h"

#include "core/TextLines.h"
#include "fb/SqlLexer.h"

#include <cstring>

namespace fb {

namespace {

const QByteArray kDefaultTerminator = ";";

} // namespace

ScriptSplitter::ScriptSplitter(const QByteArray& script, const QByteArray& terminator)
    : script_(script), terminator_(terminator.isEmpty() ? kDefaultTerminator : terminator)
{
}

void ScriptSplitter::setTerminator(const QByteArray& terminator)
{
    if (!terminator.isEmpty())
        terminator_ = terminator;
}

bool ScriptSplitter::parseSetTerm(const QByteArray& statement, QByteArray& terminator)
{
    SqlLexer lexer(statement);
    if (!lexer.is(lexer.next(), "SET"))
        return false;
    if (!lexer.abbreviates(lexer.next(), "TERMINATOR", 4))
        return false;
    // The new terminator is the first run of non-blank characters; anything
    // after it is ignored, as isql does.
    const char* s = statement.constData();
    const qsizetype n = statement.size();
    qsizetype begin = lexer.position();
    while (begin < n && SqlLexer::isSpace(s[begin]))
        ++begin;
    qsizetype end = begin;
    while (end < n && !SqlLexer::isSpace(s[end]))
        ++end;
    terminator = statement.mid(begin, end - begin);
    return true;
}

QByteArray ScriptSplitter::withLfLineEnds(QByteArray text)
{
    return core::TextLines::withLfLineEnds(std::move(text));
}

qsizetype ScriptSplitter::lineAt(qsizetype pos)
{
    if (pos < countedPos_) {
        countedPos_ = 0;
        countedLine_ = 1;
    }
    for (qsizetype i = countedPos_; i < pos; ++i) {
        if (core::TextLines::closesLine(script_, i))
            ++countedLine_;
    }
    countedPos_ = pos;
    return countedLine_;
}

qsizetype ScriptSplitter::lineEnd(qsizetype pos) const
{
    return core::TextLines::lineEnd(script_, pos);
}

qsizetype ScriptSplitter::afterLineEnd(qsizetype pos) const
{
    return core::TextLines::afterLineEnd(script_, pos);
}

ScriptSplitter::Piece ScriptSplitter::finish(Piece piece, qsizetype start, qsizetype end, Statement& statement)
{
    done_ = true;
    pos_ = script_.size();
    if (start >= 0) {
        statement.text = withLfLineEnds(script_.mid(start, end - start).trimmed());
        statement.line = lineAt(start);
    }
    return piece;
}

ScriptSplitter::Piece ScriptSplitter::next(Statement& statement)
{
    statement = Statement();
    if (done_)
        return Piece::End;

    const SqlLexer lexer(script_);
    const char* s = script_.constData();
    const qsizetype n = script_.size();

    for (;;) {
        qsizetype first = -1; // the statement's first byte that is no blank or comment
        qsizetype i = pos_;
        for (;;) {
            if (i >= n) {
                pos_ = n;
                return finish(first < 0 ? Piece::End : Piece::MissingTerminator, first, n, statement);
            }
            const SqlLexer::Run run =
                SqlLexer::mayStartRun(s[i]) ? lexer.runAt(i) : SqlLexer::Run{SqlLexer::Span::Other, i + 1, true};
            if (run.span == SqlLexer::Span::Blank) {
                i = run.end;
                continue;
            }
            if (run.span == SqlLexer::Span::Comment) {
                if (!run.closed) {
                    // An unclosed comment ends the text; a statement begun
                    // before it has no terminator.
                    return finish(first < 0 ? Piece::UnclosedComment : Piece::MissingTerminator, first, i, statement);
                }
                i = run.end;
                continue;
            }
            if (first < 0)
                first = i;
            if (run.span == SqlLexer::Span::Quoted) {
                if (!run.closed)
                    return finish(Piece::UnterminatedString, first, n, statement);
                i = run.end;
                continue;
            }
            const qsizetype termLength = terminator_.size();
            if (s[i] != terminator_.at(0) || n - i < termLength
                || std::memcmp(s + i, terminator_.constData(), size_t(termLength)) != 0) {
                ++i;
                continue;
            }
            pos_ = i + termLength;
            midLine_ = true;
            if (first == i)
                break; // an empty statement: look for the next one
            statement.text = withLfLineEnds(script_.mid(first, i - first).trimmed());
            statement.line = lineAt(first);
            QByteArray newTerminator;
            if (parseSetTerm(statement.text, newTerminator)) {
                terminator_ = newTerminator.isEmpty() ? kDefaultTerminator : newTerminator;
                statement = Statement();
                break;
            }
            return Piece::Statement;
        }
    }
}

bool ScriptSplitter::nextLine(Line& line)
{
    if (done_)
        return false;
    if (midLine_) {
        pos_ = afterLineEnd(lineEnd(pos_));
        midLine_ = false;
    }
    if (pos_ >= script_.size())
        return false;
    const qsizetype end = lineEnd(pos_);
    line.text = script_.mid(pos_, end - pos_);
    line.line = lineAt(pos_);
    pos_ = afterLineEnd(end);
    return true;
}

} // namespace fb
