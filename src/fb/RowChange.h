#pragma once

#include "fb/Row.h"

namespace fb {

// What posting or deleting a row does to the table behind a dataset.
enum class ChangeKind { Insert, Modify, Delete };

// One posted change: the row as posted (empty for a delete) and the row as
// it was read (for the ":OLD_" parameters of the update statements).
struct RowChange {
    ChangeKind kind;
    Row row;
    Row old;
};

} // namespace fb
