#pragma once

// Splits an isql-style script into statements in one pass over its bytes.
// A statement ends at the terminator in force (";" unless told otherwise);
// a terminator inside a quoted text or a comment (as fb::SqlLexer reads
// them) does not end it. "SET TERM t" changes the terminator for the rest of
// the text and is not handed out; "SET TERM" naming none sets ";" again, as
// isql does (so "set term ^;" read while "^" is in force ends at the "^" and
// brings ";" back). Statements that hold only blanks and comments are
// skipped. A statement starts at its first word: the blanks and comments in
// front of it are not part of it. Line ends may be CR, LF or CR LF; inside a
// statement every line end becomes LF, as isql hands its lines on.

#include <QByteArray>

namespace fb {

class ScriptSplitter {
public:
    struct Statement {
        QByteArray text;    // without its terminator, blanks trimmed, line ends LF
        qsizetype line = 0; // line (from 1) where the text starts
    };

    struct Line {
        QByteArray text;    // without its line end
        qsizetype line = 0; // its number (from 1)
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

    // Raw lines for commands that read data lines after themselves (SET
    // BULK_INSERT): the rest of the line where the last statement ended is
    // dropped, then each call hands out the next whole line. False at the end
    // of the text. Statements go on after the last line taken.
    bool nextLine(Line& line);

    const QByteArray& terminator() const { return terminator_; }
    // Changes the terminator from here on; an empty one is ignored.
    void setTerminator(const QByteArray& terminator);

    // If statement is "SET TERM[INATOR] t", returns true and sets terminator to
    // t (empty when the statement names none).
    static bool parseSetTerm(const QByteArray& statement, QByteArray& terminator);

    // The text with every CR LF and every lone CR made LF.
    static QByteArray withLfLineEnds(QByteArray text);

private:
    Piece finish(Piece piece, qsizetype start, qsizetype end, Statement& statement);
    // The line number of a position; positions are asked for in increasing order.
    qsizetype lineAt(qsizetype pos);
    qsizetype lineEnd(qsizetype pos) const;
    qsizetype afterLineEnd(qsizetype pos) const;

    QByteArray script_;
    QByteArray terminator_;
    qsizetype pos_ = 0;
    bool midLine_ = false;     // pos_ follows a terminator on its line
    qsizetype countedPos_ = 0; // lines counted up to here
    qsizetype countedLine_ = 1;
    bool done_ = false;
};

} // namespace fb
