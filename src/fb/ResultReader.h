#pragma once

#include "fb/Field.h"
#include "fb/PreparedStatement.h"
#include "fb/Row.h"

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

    void open(Firebird::ITransaction* transaction, const ParamValues& params);
    bool isOpen() const { return bool(cursor_); }
    // Moves to the next row of the result; at its end the cursor closes and
    // false is returned.
    bool next();
    // The values of the row next() moved to, into a row sized to the fields.
    void decode(Row& row) const;
    // Closes the cursor; a failure to close is of no interest any more.
    void close();
    // Closes the cursor and gives up the prepared statement (the connection goes).
    void release();

private:
    PreparedStatement select_;
    std::vector<FieldDef> fields_;
    std::vector<size_t> columnOf_; // result column of each field
    Ref<Firebird::IResultSet> cursor_;
    Firebird::ITransaction* transaction_ = nullptr; // the cursor's, for reading blobs
};

} // namespace fb
