#include "ui/LookupListModel.h"

#include "core/DisplayText.h"

#include "core/Ansi.h"
#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "ui/DatasetGridModel.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int batch = 256;

bool sameKey(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull() || !a.isValid() || !b.isValid())
        return (a.isNull() || !a.isValid()) && (b.isNull() || !b.isValid());
    return a.toByteArray() == b.toByteArray();
}

} // namespace

LookupListModel::LookupListModel(fb::DataSource* listSource, const QString& keyField, QObject* parent)
    : QAbstractListModel(parent), source_(listSource), keyField_(keyField)
{
    if (source_)
        connect(source_, &fb::DataSource::datasetChanged, this, &LookupListModel::attach);
    attach();
}

void LookupListModel::attach()
{
    if (dataset_)
        disconnect(dataset_, nullptr, this, nullptr);
    dataset_ = source_ ? source_->dataset() : nullptr;
    if (dataset_) {
        // A list is short: any change of its rows reads it again.
        using D = fb::Dataset;
        for (auto signal : {&D::opened, &D::closed})
            connect(dataset_, signal, this, &LookupListModel::reload);
        connect(dataset_, &D::rowsFetched, this, &LookupListModel::reload);
        connect(dataset_, &D::rowChanged, this, &LookupListModel::reload);
        connect(dataset_, &D::rowInserted, this, &LookupListModel::reload);
        connect(dataset_, &D::rowRemoved, this, &LookupListModel::reload);
        connect(dataset_, &QObject::destroyed, this, &LookupListModel::reload);
    }
    reload();
}

void LookupListModel::reload()
{
    if (fetching_)
        return;
    beginResetModel();
    const bool open = dataset_ && dataset_->isOpen();
    keyIndex_ = open ? dataset_->fieldIndex(keyField_) : -1;
    rows_ = keyIndex_ >= 0 ? dataset_->fetchedRows() : 0;
    endResetModel();
}

int LookupListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

QVariant LookupListModel::keyAt(int row) const
{
    if (!dataset_ || keyIndex_ < 0 || row < 0 || row >= rows_)
        return {};
    return dataset_->valueAt(row, keyIndex_);
}

QVariant LookupListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_ || keyIndex_ < 0)
        return {};
    const QVariant value = keyAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return core::DisplayText::of(value);
    case Qt::EditRole:
    case Qt::UserRole:
        return value;
    default:
        return {};
    }
}

Qt::ItemFlags LookupListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool LookupListModel::canFetchMore(const QModelIndex& parent) const
{
    if (parent.isValid() || !dataset_ || !dataset_->isOpen() || keyIndex_ < 0)
        return false;
    return dataset_->fetchedRows() > rows_ || dataset_->canFetchMore();
}

void LookupListModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    if (dataset_->fetchedRows() < rows_ + batch && dataset_->canFetchMore()) {
        // Rows fetched here are announced as insertions, not as a new list.
        fetching_ = true;
        try {
            dataset_->fetchMore(rows_ + batch - dataset_->fetchedRows());
        } catch (...) {
            fetching_ = false;
            throw;
        }
        fetching_ = false;
    }
    const int available = std::min(dataset_->fetchedRows(), rows_ + batch);
    if (available <= rows_)
        return;
    beginInsertRows({}, rows_, available - 1);
    rows_ = available;
    endInsertRows();
}

void LookupListModel::reach(int row)
{
    while (row >= rows_ && canFetchMore({}))
        fetchMore({});
}

int LookupListModel::rowOf(const QVariant& value)
{
    for (int row = 0;; ++row) {
        if (row >= rows_) {
            if (!canFetchMore({}))
                return -1;
            fetchMore({});
            if (row >= rows_)
                return -1;
        }
        if (sameKey(keyAt(row), value))
            return row;
    }
}

} // namespace ui
