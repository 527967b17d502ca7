#include "fb/script/ScriptLexer.h"

namespace fb {

namespace {

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

} // namespace

ScriptLexer::ScriptLexer(const QByteArray& text, int from) : text_(text), pos_(from) {}

bool ScriptLexer::isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

bool ScriptLexer::isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool ScriptLexer::skipBlanks()
{
    const int n = text_.size();
    const char* s = text_.constData();
    while (pos_ < n) {
        char c = s[pos_];
        if (isSpace(c)) {
            ++pos_;
        } else if (c == '-' && pos_ + 1 < n && s[pos_ + 1] == '-') {
            while (pos_ < n && s[pos_] != '\n' && s[pos_] != '\r')
                ++pos_;
        } else if (c == '/' && pos_ + 1 < n && s[pos_ + 1] == '*') {
            int close = text_.indexOf("*/", pos_ + 2);
            if (close < 0) {
                pos_ = n;
                return false;
            }
            pos_ = close + 2;
        } else {
            return true;
        }
    }
    return true;
}

ScriptLexer::Token ScriptLexer::next()
{
    skipBlanks();
    const int n = text_.size();
    const char* s = text_.constData();
    Token token;
    token.begin = pos_;
    if (pos_ >= n) {
        token.end = pos_;
        return token;
    }
    char c = s[pos_];
    if (c == '\'' || c == '"') {
        token.kind = Kind::Unterminated;
        ++pos_;
        while (pos_ < n) {
            if (s[pos_] == c) {
                if (pos_ + 1 < n && s[pos_ + 1] == c) {
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                token.kind = Kind::Quoted;
                break;
            }
            ++pos_;
        }
    } else if (isWordChar(c)) {
        token.kind = Kind::Word;
        while (pos_ < n && isWordChar(s[pos_]))
            ++pos_;
    } else {
        token.kind = Kind::Other;
        while (pos_ < n && !isSpace(s[pos_]) && !isWordChar(s[pos_]) && s[pos_] != '\'' && s[pos_] != '"')
            ++pos_;
    }
    token.end = pos_;
    return token;
}

ScriptLexer::Token ScriptLexer::nextValue()
{
    skipBlanks();
    const int n = text_.size();
    if (pos_ < n && (text_.at(pos_) == '\'' || text_.at(pos_) == '"'))
        return next();
    Token token;
    token.begin = pos_;
    while (pos_ < n && !isSpace(text_.at(pos_)))
        ++pos_;
    token.end = pos_;
    token.kind = token.end > token.begin ? Kind::Other : Kind::End;
    return token;
}

QByteArray ScriptLexer::text(const Token& token) const
{
    QByteArray raw = this->raw(token);
    if (token.kind == Kind::Unterminated)
        return raw.mid(1);
    if (token.kind != Kind::Quoted)
        return raw;
    const char quote = raw[0];
    QByteArray inner = raw.mid(1, raw.size() - 2);
    return inner.replace(QByteArray(2, quote), QByteArray(1, quote));
}

bool ScriptLexer::is(const Token& token, const char* keyword) const
{
    if (token.kind != Kind::Word)
        return false;
    const int length = token.end - token.begin;
    int i = 0;
    for (; keyword[i] != '\0'; ++i) {
        if (i >= length || upper(text_.at(token.begin + i)) != keyword[i])
            return false;
    }
    return i == length;
}

bool ScriptLexer::abbreviates(const Token& token, const char* keyword, int minLength) const
{
    if (token.kind != Kind::Word)
        return false;
    const int length = token.end - token.begin;
    if (length < minLength)
        return false;
    for (int i = 0; i < length; ++i) {
        if (keyword[i] == '\0' || upper(text_.at(token.begin + i)) != keyword[i])
            return false;
    }
    return true;
}

bool ScriptLexer::isBlank(const QByteArray& text)
{
    ScriptLexer lexer(text);
    lexer.skipBlanks();
    return lexer.position() >= text.size();
}

} // namespace fb
