#pragma once

// Splits an isql-style script into statements in one pass over its bytes.
// A statement ends at the terminator in force (";" unless told otherwise);
// a terminator inside a quoted text ('...', "...") or a comment (/* */, and
// "--" to the end of the line) does not end it. "SET TERM t" changes the
// terminator for the rest of the text and is not handed out. Statements that
// hold only blanks and comments are skipped. Line ends may be CR, LF or CR LF.

#include <QByteArray>

namespace fb {

class ScriptSplitter {
public:
    struct Statement {
        QByteArray text; // without its terminator, blanks trimmed
        int line = 0;    // line (from 1) where the text starts
    };

    enum class Piece {
        Statement,          // a statement to run
        End,                // the text is done
        UnclosedComment,    // a "/*" that is never closed ends the text
        UnterminatedString, // a quote that is never closed: the statement is in the out parameter
        MissingTerminator,  // text after the last terminator: the statement is in the out parameter
    };

    explicit ScriptSplitter(const QByteArray& script, const QByteArray& terminator = ";");

    // The next piece; after anything but Statement, every later call gives End.
    Piece next(Statement& statement);

    const QByteArray& terminator() const { return terminator_; }
    // Changes the terminator from here on; an empty one is ignored.
    void setTerminator(const QByteArray& terminator);

    // If statement is "SET TERM[INATOR] t", returns true and sets terminator to
    // t (empty when the statement names none).
    static bool parseSetTerm(const QByteArray& statement, QByteArray& terminator);

private:
    Piece finish(Piece piece, int start, int end, int line, Statement& statement);

    QByteArray script_;
    QByteArray terminator_;
    int pos_ = 0;
    int line_ = 1;
    bool done_ = false;
};

} // namespace fb
