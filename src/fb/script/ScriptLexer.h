#pragma once

// Reads the words of one script statement, the way isql reads its own
// commands: blanks and comments ("/* */" and "--" to the end of the line) are
// skipped, quoted texts ('...' and "...", a doubled quote standing for one)
// are single tokens. Pure text; no character conversion.

#include <QByteArray>

namespace fb {

class ScriptLexer {
public:
    enum class Kind {
        End,          // nothing left but blanks and comments
        Word,         // letters, digits, '_' and '$'
        Quoted,       // '...' or "..." with its quotes
        Unterminated, // a quote that the text never closes: up to the end
        Other,        // a run of anything else up to the next blank
    };

    struct Token {
        Kind kind = Kind::End;
        int begin = 0; // raw range in the text, quotes included
        int end = 0;
    };

    explicit ScriptLexer(const QByteArray& text, int from = 0);

    // The next token after blanks and comments.
    Token next();
    // The next value: a quoted token, or the raw run of characters up to the
    // next blank (so that an unquoted path like /data/a.fdb is one value).
    Token nextValue();

    // The token's text: quotes removed and doubled quotes made single.
    QByteArray text(const Token& token) const;
    // The token's bytes as they stand in the text.
    QByteArray raw(const Token& token) const { return text_.mid(token.begin, token.end - token.begin); }
    // True if the token is a word equal to keyword (ASCII, any letter case).
    bool is(const Token& token, const char* keyword) const;
    // True if the token is a word that abbreviates keyword to at least
    // minLength letters (isql's "SET AUTO" for "SET AUTODDL").
    bool abbreviates(const Token& token, const char* keyword, int minLength) const;

    int position() const { return pos_; }
    // Moves past blanks and comments; false if an unclosed comment ends the text.
    bool skipBlanks();

    // True if the text holds nothing but blanks and comments.
    static bool isBlank(const QByteArray& text);
    static bool isWordChar(char c);
    static bool isSpace(char c);

private:
    QByteArray text_; // shared copy, cheap
    int pos_;
};

} // namespace fb
