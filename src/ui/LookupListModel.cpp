#include "ui/LookupListModel.h"

#include "core/DisplayText.h"

#include "core/Ansi.h"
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
    : QAbstractListModel(parent), link_(new DataLink(listSource, this)), keyField_(keyField)
{
    // A list is short: any change of its rows reads it again.
    using D = fb::Dataset;
    for (auto signal : {&D::opened, &D::closed})
        link_->on(signal, this, &LookupListModel::reload);
    link_->on(&D::rowsFetched, this, &LookupListModel::reload);
    link_->on(&D::rowChanged, this, &LookupListModel::reload);
    link_->on(&D::rowInserted, this, &LookupListModel::reload);
    link_->on(&D::rowRemoved, this, &LookupListModel::reload);
    connect(link_, &DataLink::datasetChanged, this, &LookupListModel::reload);
    reload();
}

void LookupListModel::reload()
{
    if (fetching_)
        return;
    beginResetModel();
    const bool open = dataset() && dataset()->isOpen();
    keyIndex_ = open ? dataset()->fieldIndex(keyField_) : -1;
    rows_ = keyIndex_ >= 0 ? dataset()->fetchedRows() : 0;
    endResetModel();
}

int LookupListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

QVariant LookupListModel::keyAt(int row) const
{
    if (!dataset() || keyIndex_ < 0 || row < 0 || row >= rows_)
        return {};
    return dataset()->valueAt(row, keyIndex_);
}

QVariant LookupListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_ || keyIndex_ < 0)
        return {};
    QVariant value = keyAt(index.row());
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
    if (parent.isValid() || !dataset() || !dataset()->isOpen() || keyIndex_ < 0)
        return false;
    return dataset()->fetchedRows() > rows_ || dataset()->canFetchMore();
}

void LookupListModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    if (dataset()->fetchedRows() < rows_ + batch && dataset()->canFetchMore()) {
        // Rows fetched here are announced as insertions, not as a new list.
        fetching_ = true;
        try {
            dataset()->fetchMore(rows_ + batch - dataset()->fetchedRows());
        } catch (...) {
            fetching_ = false;
            throw;
        }
        fetching_ = false;
    }
    const int available = std::min(dataset()->fetchedRows(), rows_ + batch);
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
