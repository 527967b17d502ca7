#pragma once

#include "fb/Field.h"
#include "fb/PreparedStatement.h"
#include "fb/RowChange.h"

#include <functional>
#include <memory>
#include <vector>

namespace fb {

class Database;

// Writes the rows a dataset posts and deletes with its update statements:
// at once, or, with cached updates, held and written in posting order when
// the held changes are applied.
class ChangeWriter {
public:
    static const QString rowGoneOnModify;
    static const QString rowGoneOnDelete;

    // What a write needs from its dataset.
    struct Target {
        Database* database;
        Firebird::ITransaction* transaction;
        const std::vector<FieldDef>& fields;
        std::function<QByteArray(ChangeKind)> textOf; // the statement of each kind of change
        QString owner;                                // names the dataset in messages
    };

    void setCached(bool on) { cached_ = on; }
    bool cached() const { return cached_; }

    // Holds a change until apply().
    void hold(RowChange change) { pending_.push_back(std::move(change)); }
    bool pending() const { return !pending_.empty(); }
    // Writes the held changes in posting order. What was written stays
    // written when a later change fails; the rest stays held.
    void apply(const Target& target);
    void discard() { pending_.clear(); }

    // Writes one change now. Parameters named after a field take the new
    // value (the old one for a delete), "OLD_" + field the value as read.
    // A change or deletion that touches no row raises Error with one of the
    // texts below: the row is no longer there as it was read.
    void write(const RowChange& change, const Target& target);
    // Gives up the prepared statements (the connection goes).
    void release();

private:
    std::unique_ptr<PreparedStatement> statements_[3]; // one per kind of change
    std::vector<RowChange> pending_;
    bool cached_ = false;
};

} // namespace fb
