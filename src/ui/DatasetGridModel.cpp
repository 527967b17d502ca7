#include "ui/DatasetGridModel.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "core/Ansi.h"
#include "core/ShortDateFormat.h"

#include <QDateTime>
#include <QLocale>

namespace ui {

DatasetGridModel::DatasetGridModel(fb::DataSource* source, QObject* parent)
    : QAbstractTableModel(parent), source_(source)
{
    if (source_)
        connect(source_, &fb::DataSource::datasetChanged, this, &DatasetGridModel::attach);
    attach();
}

void DatasetGridModel::setColumns(const QList<Column>& columns)
{
    beginResetModel();
    columns_ = columns;
    endResetModel();
    reload();
}

void DatasetGridModel::addColumn(const QString& field, const QString& title, Qt::Alignment titleAlignment)
{
    QList<Column> columns = columns_;
    columns.append(Column{field, title, titleAlignment});
    setColumns(columns);
}

void DatasetGridModel::attach()
{
    if (dataset_)
        disconnect(dataset_, nullptr, this, nullptr);
    dataset_ = source_ ? source_->dataset() : nullptr;
    if (dataset_) {
        connect(dataset_, &fb::Dataset::afterOpen, this, &DatasetGridModel::reload);
        connect(dataset_, &fb::Dataset::afterClose, this, &DatasetGridModel::reload);
        connect(dataset_, &fb::Dataset::rowsChanged, this, &DatasetGridModel::reload);
        connect(dataset_, &QObject::destroyed, this, &DatasetGridModel::reload);
    }
    reload();
}

void DatasetGridModel::reload()
{
    // Rows this model fetched itself are announced as insertions instead.
    if (fetching_)
        return;
    beginResetModel();
    fieldIndexes_.clear();
    const bool open = dataset_ && dataset_->isOpen();
    for (const Column& column : columns_)
        fieldIndexes_.append(open ? dataset_->fieldIndex(column.field) : -1);
    // The dataset may have read rows on its own (navigation); they are shown at once.
    rows_ = open ? dataset_->fetchedRows() : 0;
    endResetModel();
}

int DatasetGridModel::fieldIndexOf(int column) const
{
    return column >= 0 && column < fieldIndexes_.size() ? fieldIndexes_[column] : -1;
}

int DatasetGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int DatasetGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DatasetGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !dataset_ || index.row() >= rows_)
        return {};
    const int field = fieldIndexOf(index.column());
    if (field < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return displayText(dataset_->valueAt(index.row(), field), dataset_->fieldDef(field).type);
    case Qt::EditRole:
    case Qt::UserRole:
        return dataset_->valueAt(index.row(), field);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columns_[index.column()].alignment);
    default:
        return {};
    }
}

QVariant DatasetGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return columns_[section].title;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(columns_[section].titleAlignment);
    return {};
}

Qt::ItemFlags DatasetGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool DatasetGridModel::canFetchMore(const QModelIndex& parent) const
{
    if (parent.isValid() || !dataset_ || !dataset_->isOpen())
        return false;
    return dataset_->fetchedRows() > rows_ || dataset_->canFetchMore();
}

void DatasetGridModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    if (dataset_->fetchedRows() < rows_ + batch_ && dataset_->canFetchMore()) {
        fetching_ = true;
        try {
            dataset_->fetchMore(rows_ + batch_ - dataset_->fetchedRows());
        } catch (...) {
            fetching_ = false;
            throw;
        }
        fetching_ = false;
    }
    const int available = std::min(dataset_->fetchedRows(), rows_ + batch_);
    if (available <= rows_)
        return;
    beginInsertRows({}, rows_, available - 1);
    rows_ = available;
    endInsertRows();
}

QString DatasetGridModel::displayText(const QVariant& value, fb::FieldType type)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (type) {
    case fb::FieldType::Text:
    case fb::FieldType::Blob:
        return core::Ansi::decode(value.toByteArray());
    case fb::FieldType::DateTime: {
        const QDateTime moment = value.toDateTime();
        QString text = core::ShortDateFormat::toText(moment.date());
        if (moment.time() != QTime(0, 0))
            text += moment.time().toString(QStringLiteral(" HH:mm:ss"));
        return text;
    }
    case fb::FieldType::Date:
        return core::ShortDateFormat::toText(value.toDate());
    case fb::FieldType::Time:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case fb::FieldType::Float:
        return QLocale().toString(value.toDouble());
    default:
        if (value.metaType().id() == QMetaType::QByteArray)
            return core::Ansi::decode(value.toByteArray());
        return value.toString();
    }
}

} // namespace ui
