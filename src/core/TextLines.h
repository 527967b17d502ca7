#pragma once

#include <QByteArray>

namespace core {

// Lines of the suite's text files, read as bytes: CR LF, LF and a lone CR
// each end a line (files come from Windows editors, from Unix tools and
// from old Mac-style writers), and a last line without a line end is still
// a line. An empty text has no lines; "a\r\r" has two, "a" and "".
class TextLines {
public:
    explicit TextLines(const QByteArray& text) : text_(text) {}

    // The next line without its line end; false when the text is done.
    bool next(QByteArray& line);
    // Where the next line starts.
    qsizetype position() const { return pos_; }

    static bool isLineEndChar(char c) { return c == '\r' || c == '\n'; }
    // The first line end at or after pos (the text's size if there is none).
    static qsizetype lineEnd(const QByteArray& text, qsizetype pos);
    // Just past the line end that starts at pos (CR LF counts as one).
    static qsizetype afterLineEnd(const QByteArray& text, qsizetype pos);
    // True if the byte at pos closes a line end: an LF, or a CR not followed by LF.
    static bool closesLine(const QByteArray& text, qsizetype pos)
    {
        const char c = text[pos];
        return c == '\n' || (c == '\r' && !(pos + 1 < text.size() && text[pos + 1] == '\n'));
    }
    // The text with every CR LF and every lone CR made LF.
    static QByteArray withLfLineEnds(QByteArray text);

private:
    QByteArray text_;
    qsizetype pos_ = 0;
};

} // namespace core
