#include "ui/DataLink.h"

#include "fb/DataSource.h"

namespace ui {

DataLink::DataLink(fb::DataSource* source, QObject* parent) : QObject(parent)
{
    setDataSource(source);
}

void DataLink::setDataSource(fb::DataSource* source)
{
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_)
        connect(source_, &fb::DataSource::datasetChanged, this, &DataLink::attach);
    attach();
}

void DataLink::attach()
{
    if (dataset_)
        disconnect(dataset_, nullptr, this, nullptr);
    dataset_ = source_ ? source_->dataset() : nullptr;
    if (dataset_) {
        // Every notification that can change the state, the emptiness or
        // the current row.
        using D = fb::Dataset;
        for (auto signal : {&D::opened, &D::closed})
            connect(dataset_, signal, this, &DataLink::emitState);
        connect(dataset_, &D::stateChanged, this, &DataLink::emitState);
        connect(dataset_, &D::rowInserted, this, &DataLink::emitState);
        connect(dataset_, &D::rowRemoved, this, &DataLink::emitState);
        connect(dataset_, &D::rowsFetched, this, &DataLink::emitState);
        connect(dataset_, &D::currentRowChanged, this, &DataLink::currentRowChanged);
        connect(dataset_, &QObject::destroyed, this, &DataLink::emitState);
    }
    emitState();
}

void DataLink::emitState()
{
    emit stateChanged();
    emit currentRowChanged();
}

fb::Dataset::State DataLink::state() const
{
    return dataset_ ? dataset_->state() : fb::Dataset::State::Inactive;
}

bool DataLink::isEditing() const
{
    const fb::Dataset::State current = state();
    return current == fb::Dataset::State::Insert || current == fb::Dataset::State::Edit;
}

bool DataLink::isEmpty() const
{
    return !dataset_ || !dataset_->isOpen() || dataset_->isEmpty();
}

void DataLink::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    emit stateChanged();
}

} // namespace ui
