#include "fb/script/BulkInsertRow.h"

namespace fb {

namespace {

bool isRowBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

BulkInsertRow malformed(BulkInsertRow row, const QString& error)
{
    row.kind = BulkInsertRow::Kind::Malformed;
    row.values.clear();
    row.error = error;
    return row;
}

// Reads the row's lines one character at a time, asking for the next line
// where a quoted value or a "+++" needs one.
class RowCursor {
public:
    RowCursor(const QByteArray& line, BulkInsertRow& row, const BulkInsertRow::MoreLines& more)
        : line_(line), row_(row), more_(more)
    {
    }

    bool atLineEnd() const { return pos_ >= line_.size(); }
    char peek() const { return line_.at(pos_); }
    bool startsWith(const char* text) const { return line_.mid(pos_).startsWith(text); }
    void advance(qsizetype count = 1) { pos_ += count; }
    void skipBlanks()
    {
        while (!atLineEnd() && isRowBlank(peek()))
            ++pos_;
    }
    void skipTo(char c)
    {
        const qsizetype found = line_.indexOf(c, pos_);
        pos_ = found < 0 ? line_.size() : found;
    }
    // Moves to the start of the next line; false at the end of the data.
    bool nextLine()
    {
        QByteArray next;
        if (!more_ || !more_(next))
            return false;
        line_ = next;
        pos_ = 0;
        row_.text += '\n' + line_;
        return true;
    }
    // An unquoted value: up to a blank, a comma or ")".
    QByteArray bareValue()
    {
        const qsizetype begin = pos_;
        while (!atLineEnd() && !isRowBlank(peek()) && peek() != ',' && peek() != ')')
            ++pos_;
        return line_.mid(begin, pos_ - begin);
    }
    // A quoted value after its opening quote, up to its closing quote.
    std::optional<QByteArray> quotedValue()
    {
        QByteArray value;
        for (;;) {
            if (atLineEnd()) {
                if (!nextLine())
                    return std::nullopt;
                value += '\n';
                continue;
            }
            const char c = peek();
            ++pos_;
            if (c != '\'') {
                value += c;
                continue;
            }
            if (!atLineEnd() && peek() == '\'') {
                value += '\'';
                ++pos_;
                continue;
            }
            return value;
        }
    }

private:
    QByteArray line_;
    qsizetype pos_ = 0;
    BulkInsertRow& row_;
    const BulkInsertRow::MoreLines& more_;
};

} // namespace

BulkInsertRow BulkInsertRow::read(const QByteArray& line, int columns, const MoreLines& more)
{
    BulkInsertRow row;
    row.text = line;
    if (line.startsWith("--")) {
        row.kind = Kind::Skip;
        return row;
    }
    RowCursor cursor(line, row, more);
    cursor.skipTo('(');
    if (cursor.atLineEnd()) {
        row.kind = line.left(6).toUpper() == "COMMIT" ? Kind::Commit : Kind::End;
        return row;
    }
    cursor.advance();
    cursor.skipBlanks();
    if (cursor.atLineEnd()) {
        row.kind = Kind::End; // "(" and nothing more ends the data, as in isql
        return row;
    }

    for (int column = 0; column < columns; ++column) {
        const bool last = column + 1 == columns;
        cursor.skipBlanks();
        if (!cursor.atLineEnd() && cursor.peek() == '\'') {
            cursor.advance();
            const std::optional<QByteArray> value = cursor.quotedValue();
            if (!value)
                return malformed(row, QStringLiteral("Texto entre aspas não fechado nos dados do SET BULK_INSERT"));
            row.values.push_back(*value);
        } else {
            const QByteArray value = cursor.bareValue();
            if (value.isEmpty())
                return malformed(row, QStringLiteral("Linha de dados com %1 valores; o comando pede %2")
                                          .arg(column)
                                          .arg(columns));
            if (value.toUpper() == "NULL")
                row.values.push_back(std::nullopt);
            else
                row.values.push_back(value);
        }
        cursor.skipBlanks();
        if (last) {
            if (!cursor.atLineEnd() && cursor.peek() == ',')
                return malformed(row, QStringLiteral("Linha de dados com mais de %1 valores").arg(columns));
            break; // ")" and whatever follows it are not read
        }
        if (cursor.atLineEnd() || cursor.peek() != ',')
            return malformed(row, QStringLiteral("Linha de dados com %1 valores; o comando pede %2")
                                      .arg(column + 1)
                                      .arg(columns));
        cursor.advance();
        cursor.skipBlanks();
        if (cursor.startsWith("+++") && !cursor.nextLine())
            return malformed(row, QStringLiteral("\"+++\" na última linha dos dados"));
    }
    row.kind = Kind::Row;
    return row;
}

} // namespace fb
