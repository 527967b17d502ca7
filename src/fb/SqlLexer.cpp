#include "fb/SqlLexer.h"

#include "core/TextLines.h"

#include <cstring>

namespace fb {

namespace {

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// The closing delimiter of a q-string opened with `open`.
char closingDelimiter(char open)
{
    switch (open) {
    case '(':
        return ')';
    case '[':
        return ']';
    case '{':
        return '}';
    case '<':
        return '>';
    default:
        return open;
    }
}

} // namespace

SqlLexer::SqlLexer(const QByteArray& text, qsizetype from) : text_(text), pos_(from) {}

bool SqlLexer::startsQString(qsizetype pos) const
{
    // q'x...x' needs at least its opening quote and a delimiter, and the q
    // must begin a word: in "seq'..." the q ends the word "seq".
    const char* s = text_.constData();
    return pos + 2 < text_.size() && s[pos + 1] == '\'' && (pos == 0 || !isWordChar(s[pos - 1]));
}

SqlLexer::Run SqlLexer::quotedAt(qsizetype pos) const
{
    const char* s = text_.constData();
    const qsizetype n = text_.size();
    const char quote = s[pos];
    qsizetype i = pos + 1;
    for (;;) {
        const void* found = i < n ? std::memchr(s + i, quote, size_t(n - i)) : nullptr;
        if (!found)
            return {Span::Quoted, n, false};
        i = static_cast<const char*>(found) - s;
        if (i + 1 < n && s[i + 1] == quote) {
            i += 2; // a doubled quote stands for one
            continue;
        }
        return {Span::Quoted, i + 1, true};
    }
}

SqlLexer::Run SqlLexer::qStringAt(qsizetype pos) const
{
    const char* s = text_.constData();
    const qsizetype n = text_.size();
    const char close = closingDelimiter(s[pos + 2]);
    for (qsizetype i = pos + 3; i + 1 < n; ++i) {
        if (s[i] == close && s[i + 1] == '\'')
            return {Span::Quoted, i + 2, true};
    }
    return {Span::Quoted, n, false};
}

SqlLexer::Run SqlLexer::runAt(qsizetype pos) const
{
    const char* s = text_.constData();
    const qsizetype n = text_.size();
    const char c = s[pos];
    if (isSpace(c)) {
        qsizetype end = pos + 1;
        while (end < n && isSpace(s[end]))
            ++end;
        return {Span::Blank, end, true};
    }
    if (c == '-' && pos + 1 < n && s[pos + 1] == '-')
        return {Span::Comment, core::TextLines::lineEnd(text_, pos + 2), true};
    if (c == '/' && pos + 1 < n && s[pos + 1] == '*') {
        const qsizetype close = text_.indexOf("*/", pos + 2);
        if (close < 0)
            return {Span::Comment, n, false};
        return {Span::Comment, close + 2, true};
    }
    if (c == '\'' || c == '"')
        return quotedAt(pos);
    if ((c == 'q' || c == 'Q') && startsQString(pos))
        return qStringAt(pos);
    return {Span::Other, pos + 1, true};
}

bool SqlLexer::skipBlanks()
{
    const qsizetype n = text_.size();
    while (pos_ < n) {
        const Run run = runAt(pos_);
        if (run.span != Span::Blank && run.span != Span::Comment)
            return true;
        pos_ = run.end;
        if (!run.closed)
            return false;
    }
    return true;
}

SqlLexer::Token SqlLexer::next()
{
    skipBlanks();
    const qsizetype n = text_.size();
    const char* s = text_.constData();
    Token token;
    token.begin = pos_;
    if (pos_ >= n) {
        token.end = pos_;
        return token;
    }
    const Run run = runAt(pos_);
    if (run.span == Span::Quoted) {
        token.kind = run.closed ? Kind::Quoted : Kind::Unterminated;
        pos_ = run.end;
    } else if (isWordChar(s[pos_])) {
        token.kind = Kind::Word;
        while (pos_ < n && isWordChar(s[pos_]))
            ++pos_;
    } else {
        token.kind = Kind::Other;
        ++pos_;
        while (pos_ < n && !isWordChar(s[pos_]) && runAt(pos_).span == Span::Other)
            ++pos_;
    }
    token.end = pos_;
    return token;
}

SqlLexer::Token SqlLexer::nextValue()
{
    skipBlanks();
    const qsizetype n = text_.size();
    if (pos_ < n && runAt(pos_).span == Span::Quoted)
        return next();
    Token token;
    token.begin = pos_;
    while (pos_ < n && !isSpace(text_.at(pos_)))
        ++pos_;
    token.end = pos_;
    token.kind = token.end > token.begin ? Kind::Other : Kind::End;
    return token;
}

QByteArray SqlLexer::text(const Token& token) const
{
    const QByteArray raw = this->raw(token);
    if (token.kind != Kind::Quoted && token.kind != Kind::Unterminated)
        return raw;
    const bool qString = raw.startsWith('q') || raw.startsWith('Q');
    if (token.kind == Kind::Unterminated)
        return raw.mid(qString ? 3 : 1);
    if (qString)
        return raw.mid(3, raw.size() - 5);
    const char quote = raw[0];
    QByteArray inner = raw.mid(1, raw.size() - 2);
    return inner.replace(QByteArray(2, quote), QByteArray(1, quote));
}

bool SqlLexer::is(const Token& token, const char* keyword) const
{
    if (token.kind != Kind::Word)
        return false;
    const qsizetype length = token.end - token.begin;
    qsizetype i = 0;
    for (; keyword[i] != '\0'; ++i) {
        if (i >= length || upper(text_.at(token.begin + i)) != keyword[i])
            return false;
    }
    return i == length;
}

bool SqlLexer::abbreviates(const Token& token, const char* keyword, qsizetype minLength) const
{
    if (token.kind != Kind::Word)
        return false;
    const qsizetype length = token.end - token.begin;
    if (length < minLength)
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (keyword[i] == '\0' || upper(text_.at(token.begin + i)) != keyword[i])
            return false;
    }
    return true;
}

bool SqlLexer::isBlank(const QByteArray& text)
{
    SqlLexer lexer(text);
    lexer.skipBlanks();
    return lexer.position() >= text.size();
}

} // namespace fb
