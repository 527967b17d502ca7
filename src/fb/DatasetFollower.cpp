#include "fb/DatasetFollower.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"

#include <algorithm>

namespace fb {

DatasetFollower::DatasetFollower(DataSource* source, QObject* parent) : QObject(parent)
{
    setDataSource(source);
}

DatasetFollower::~DatasetFollower()
{
    release();
}

Dataset* DatasetFollower::dataset() const
{
    return dataset_;
}

void DatasetFollower::setDataSource(DataSource* source)
{
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_)
        connect(source_, &DataSource::datasetChanged, this, &DatasetFollower::attach);
    attach();
}

void DatasetFollower::release()
{
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
    connections_.clear();
    if (dataset_)
        disconnect(dataset_, nullptr, this, nullptr);
}

void DatasetFollower::attach()
{
    release();
    dataset_ = source_ ? source_->dataset() : nullptr;
    if (dataset_) {
        // Hooks of receivers that are gone are dropped on the way.
        hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& hook) { return !hook.receiver; }),
                     hooks_.end());
        for (const Hook& hook : hooks_)
            connections_.push_back(hook.connect(dataset_));
        connect(dataset_, &QObject::destroyed, this, &DatasetFollower::lost);
    }
    emit datasetChanged();
}

void DatasetFollower::lost()
{
    // The dataset's own connections went with it; the source still names
    // the destroyed dataset, so nothing is read from it until it names another.
    connections_.clear();
    emit datasetChanged();
}

} // namespace fb
