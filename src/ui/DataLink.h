#pragma once

#include "fb/Dataset.h"
#include "fb/DatasetFollower.h"

#include <QObject>

namespace fb {
class DataSource;
}

namespace ui {

// A data source and the state of its dataset: what every data-aware control
// of a window follows. It follows the source to whatever dataset it is given
// (the dataset connections of the controls are made through on() and move
// with it) and tells of every change of state or current row, for controls
// that enable themselves from it (button bars, forms).
class DataLink : public fb::DatasetFollower {
    Q_OBJECT
public:
    explicit DataLink(fb::DataSource* source = nullptr, QObject* parent = nullptr);

    fb::Dataset::State state() const;
    bool isActive() const { return state() != fb::Dataset::State::Inactive; }
    // A row is being added or changed.
    bool isEditing() const;
    // Open with no row (a row being added counts as one).
    bool isEmpty() const;
    // Whether rows may be added, changed and deleted through this link: an
    // open dataset with statements to write them. The link cannot see the
    // statements, so whoever binds a read-only dataset says so.
    void setReadOnly(bool readOnly);
    bool canModify() const { return isActive() && !readOnly_; }

signals:
    // The state, the emptiness or the dataset itself changed.
    void stateChanged();
    // The current row moved or its values changed.
    void currentRowChanged();

private:
    void emitState();

    bool readOnly_ = false;
};

} // namespace ui
