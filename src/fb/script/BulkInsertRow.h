#pragma once

// One line of SET BULK_INSERT data, read the way isql 3 reads it:
//
//   (1, 'one', 2024-01-02, NULL)     a row: one value per parameter
//   -- a comment                     skipped (only at the start of a line)
//   COMMIT                           commits the rows so far and goes on
//   stop                             any line without "(" ends the data
//
// A value is a quoted text ('...' with '' for a quote, which may run over
// several lines, joined with LF) or a run of characters up to a blank, a
// comma or ")"; an unquoted NULL (any letter case) is a NULL. "+++" after a
// comma carries the row on to the next line. Text after the closing ")" is
// ignored.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace fb {

struct BulkInsertRow {
    enum class Kind { Row, Skip, Commit, End, Malformed };

    // Hands out the next line (without its line end); false at the end.
    using MoreLines = std::function<bool(QByteArray& line)>;

    Kind kind = Kind::End;
    std::vector<std::optional<QByteArray>> values; // Row
    QByteArray text;                               // the lines read, joined with LF
    QString error;                                 // Malformed

    // Reads the line; a row that goes on over more lines takes them from more.
    static BulkInsertRow read(const QByteArray& line, int columns, const MoreLines& more);
};

} // namespace fb
