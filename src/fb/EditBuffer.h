#pragma once

#include "fb/Field.h"
#include "fb/Row.h"

#include <vector>

namespace fb {

// The row being inserted or edited: its values as assigned so far, the
// values it had when the edit began (for ":OLD_" parameters), and where in
// the dataset's rows it goes when posted.
class EditBuffer {
public:
    void startInsert(size_t width, int at);
    void startEdit(const Row& row, int at);
    void clear();

    const Row& values() const { return values_; }
    const Row& old() const { return old_; }
    const QVariant& value(int index) const { return values_[static_cast<size_t>(index)]; }
    int at() const { return at_; }
    void setAt(int at) { at_ = at; }

    // Sets a value as it is (a key from the generator).
    void set(int index, const QVariant& value) { values_[static_cast<size_t>(index)] = value; }
    // Sets an assigned value as the field keeps it: text as bytes cut to the
    // field's size, empty text as NULL.
    void assign(int index, const FieldDef& def, const QVariant& value);

    // The first required field that has no value, or nullptr.
    const FieldDef* missingRequired(const std::vector<FieldDef>& fields) const;

private:
    Row values_;
    Row old_;
    int at_ = -1;
};

} // namespace fb
