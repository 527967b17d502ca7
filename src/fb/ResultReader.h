#pragma once

#include "fb/Field.h"
#include "fb/PreparedStatement.h"
#include "fb/Row.h"

#include <array>
#include <optional>
#include <vector>

namespace fb {

class Database;

// Runs a dataset's SELECT and decodes its rows: works out the fields (the
// declared ones, or every column of the result), opens the cursor and reads
// the result one row at a time.
class ResultReader {
public:
    // Prepares the text (kept prepared while it stays the same) and works out
    // the fields. Raises fb::Error when the text gives no rows or a declared
    // field is not among the columns; `owner` names the dataset in messages.
    void prepare(Database* database, Firebird::ITransaction* transaction, const QByteArray& text,
                 const std::vector<FieldDef>& declared, const QString& owner);
    const std::vector<FieldDef>& fields() const { return fields_; }
    // Takes the fields of rows read elsewhere: no cursor, nothing to read on.
    void adopt(std::vector<FieldDef> fields);

    void open(Firebird::ITransaction* transaction, const ParamValues& params);
    bool isOpen() const { return bool(cursor_); }
    // Moves to the next row of the result; at its end the cursor closes,
    // false is returned and the row read last stays readable.
    bool next();
    // The values of the row next() moved to, into a row sized to the fields.
    void decode(Row& row) const;
    // A value of that row read in place, valid until the next row is read:
    // see MessageCodec::textAt and integerAt.
    std::optional<QByteArrayView> textOf(size_t field) const;
    std::optional<qlonglong> integerOf(size_t field) const;
    // Closes the cursor; a failure to close is of no interest any more.
    void close();
    // Closes the cursor and gives up the prepared statement (the connection goes).
    void release();

private:
    PreparedStatement select_;
    std::vector<FieldDef> fields_;
    std::vector<size_t> columnOf_; // result column of each field
    Ref<Firebird::IResultSet> cursor_;
    // The cursor's, for reading blobs; kept after the end of the result for
    // the row read last.
    Firebird::ITransaction* transaction_ = nullptr;
    // Two messages: a row is fetched into the one not holding the row read
    // before, so that reaching the end overwrites nothing.
    std::array<std::vector<unsigned char>, 2> messages_;
    size_t current_ = 0;
    Status status_; // one for every fetch, not one per row
};

} // namespace fb
