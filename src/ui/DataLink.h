#pragma once

#include "fb/Dataset.h"

#include <QObject>
#include <QPointer>

namespace fb {
class DataSource;
}

namespace ui {

// A data source and the state of its dataset, for controls that enable
// themselves from it (button bars, forms). It follows the source to whatever
// dataset it is given and tells of every change of state or current row.
class DataLink : public QObject {
    Q_OBJECT
public:
    explicit DataLink(fb::DataSource* source = nullptr, QObject* parent = nullptr);

    void setDataSource(fb::DataSource* source);
    fb::DataSource* dataSource() const { return source_; }
    fb::Dataset* dataset() const { return dataset_; }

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
    void attach();
    void emitState();

    QPointer<fb::DataSource> source_;
    QPointer<fb::Dataset> dataset_;
    bool readOnly_ = false;
};

} // namespace ui
