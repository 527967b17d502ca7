#pragma once

// The one scanner of quotes and comments for every SQL text of the layer:
// the script splitter, the script commands, password masking and the
// named-parameter scanner all read text through it, so that they agree on
// where a quoted text or a comment begins and ends. It reads the text the
// way isql and the database do: blanks; comments "/* */" and "--" to the end
// of the line; quoted texts '...' and "..." (a doubled quote standing for
// one) and the q-strings of Firebird 3 (q'{...}', q'(...)', q'[...]',
// q'<...>', or q'x...x' with any other delimiter x). Pure bytes, no character
// conversion.

#include <QByteArray>

namespace fb {

class SqlLexer {
public:
    // What begins at a position of the text.
    enum class Span {
        Blank,   // a run of blanks
        Comment, // "--" up to the line end (not included), or "/* ... */"
        Quoted,  // a quoted text or q-string, quotes included
        Other,   // one byte of anything else
    };

    struct Run {
        Span span = Span::Other;
        qsizetype end = 0;  // just past the run
        bool closed = true; // false: a comment or quote that the text never closes (end is the text's end)
    };

    enum class Kind {
        End,          // nothing left but blanks and comments
        Word,         // letters, digits, '_' and '$'
        Quoted,       // a quoted text or q-string with its quotes
        Unterminated, // a quote that the text never closes: up to the end
        Other,        // a run of anything else up to the next blank, word, quote or comment
    };

    struct Token {
        Kind kind = Kind::End;
        qsizetype begin = 0; // raw range in the text, quotes included
        qsizetype end = 0;
    };

    explicit SqlLexer(const QByteArray& text, qsizetype from = 0);

    // The run that begins at pos (pos < size of the text).
    Run runAt(qsizetype pos) const;

    // The next token after blanks and comments.
    Token next();
    // The next value: a quoted token, or the raw run of characters up to the
    // next blank (so that an unquoted path like /data/a.fdb is one value).
    Token nextValue();

    // The token's text: quotes removed, doubled quotes made single, a
    // q-string's delimiters removed.
    QByteArray text(const Token& token) const;
    // The token's bytes as they stand in the text.
    QByteArray raw(const Token& token) const { return text_.mid(token.begin, token.end - token.begin); }
    // True if the token is a word equal to keyword (ASCII, any letter case).
    bool is(const Token& token, const char* keyword) const;
    // True if the token is a word that abbreviates keyword to at least
    // minLength letters (isql's "SET AUTO" for "SET AUTODDL").
    bool abbreviates(const Token& token, const char* keyword, qsizetype minLength) const;

    qsizetype position() const { return pos_; }
    // Moves past blanks and comments; false if an unclosed comment ends the text.
    bool skipBlanks();

    // True if the text holds nothing but blanks and comments.
    static bool isBlank(const QByteArray& text);
    static bool isWordChar(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
    }
    // False for a byte that can only be an Other run of one byte: scanners
    // skip runAt() for it.
    static bool mayStartRun(char c)
    {
        return isSpace(c) || c == '\'' || c == '"' || c == '-' || c == '/' || c == 'q' || c == 'Q';
    }
    static bool isSpace(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    }

private:
    Run quotedAt(qsizetype pos) const;
    Run qStringAt(qsizetype pos) const;
    bool startsQString(qsizetype pos) const;

    QByteArray text_; // shared copy, cheap
    qsizetype pos_;
};

} // namespace fb
