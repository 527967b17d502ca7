#include "ui/DataLink.h"

#include "fb/DataSource.h"

namespace ui {

DataLink::DataLink(fb::DataSource* source, QObject* parent) : fb::DatasetFollower(source, parent)
{
    // Every notification that can change the state, the emptiness or the
    // current row.
    using D = fb::Dataset;
    for (auto signal : {&D::opened, &D::closed})
        on(signal, this, &DataLink::emitState);
    on(&D::stateChanged, this, &DataLink::emitState);
    on(&D::rowInserted, this, &DataLink::emitState);
    on(&D::rowRemoved, this, &DataLink::emitState);
    on(&D::rowsFetched, this, &DataLink::emitState);
    on(&D::currentRowChanged, this, &DataLink::currentRowChanged);
    connect(this, &fb::DatasetFollower::datasetChanged, this, &DataLink::emitState);
}

void DataLink::emitState()
{
    emit stateChanged();
    emit currentRowChanged();
}

fb::Dataset::State DataLink::state() const
{
    const fb::Dataset* followed = dataset();
    return followed ? followed->state() : fb::Dataset::State::Inactive;
}

bool DataLink::isEditing() const
{
    const fb::Dataset::State current = state();
    return current == fb::Dataset::State::Insert || current == fb::Dataset::State::Edit;
}

bool DataLink::isEmpty() const
{
    const fb::Dataset* followed = dataset();
    return !followed || !followed->isOpen() || followed->isEmpty();
}

void DataLink::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    emit stateChanged();
}

} // namespace ui
