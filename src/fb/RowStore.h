#pragma once

#include "fb/Row.h"

#include <vector>

namespace fb {

class ResultReader;

// The rows of an open dataset read so far, and which of them is current.
// Rows come from the result as navigation needs them; a forward-only store
// keeps just the current row, and leaves it in the reader's message until a
// value of it is asked for: a row that is only passed over, or read in place
// through the reader, is never decoded. Moves return whether a row was made
// current.
class RowStore {
public:
    explicit RowStore(ResultReader& reader) : reader_(reader) {}

    // Empties the store and places it before the first row.
    void reset(bool forwardOnly);
    bool forwardOnly() const { return forwardOnly_; }

    int count() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    const Row& at(int row) const;
    // Whether the row's values are still only in the reader's message (read
    // them there in place).
    bool inMessage(int row) const { return undecoded_ && row == 0; }
    bool contains(int row) const { return row >= 0 && row < count(); }

    bool canFetch() const;
    // Reads the next row of the result; false at its end.
    bool fetchOne();
    void fetchAll();

    int current() const { return current_; }
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void setCurrent(int row);
    void setCurrentOnly(int row) { current_ = row; }
    void setEof(bool eof) { eof_ = eof; }

    bool first();
    bool next();
    bool prior();
    bool last();
    bool moveTo(int row);
    // The first row whose column holds the value, reading on from the result
    // only as far as the row found; -1 when no row holds it.
    int find(int column, const QVariant& value);

    void insert(int at, const Row& row);
    void replace(int at, const Row& row);
    void remove(int at);

private:
    ResultReader& reader_;
    mutable std::vector<Row> rows_;
    mutable bool undecoded_ = false; // the forward-only row is still in the message
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    bool forwardOnly_ = false;
};

} // namespace fb
