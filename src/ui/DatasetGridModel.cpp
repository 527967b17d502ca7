#include "ui/DatasetGridModel.h"

#include "core/DisplayText.h"
#include "ui/Application.h"

namespace ui {

DatasetGridModel::DatasetGridModel(fb::DataSource* source, QObject* parent)
    : QAbstractTableModel(parent), link_(new DataLink(source, this))
{
    using D = fb::Dataset;
    link_->on(&D::opened, this, &DatasetGridModel::reset);
    link_->on(&D::closed, this, &DatasetGridModel::reset);
    link_->on(&D::rowsFetched, this, &DatasetGridModel::appendFetched);
    link_->on(&D::rowAboutToBeInserted, this, &DatasetGridModel::beginRowInsert);
    link_->on(&D::rowInserted, this, &DatasetGridModel::endRowInsert);
    link_->on(&D::rowAboutToBeRemoved, this, &DatasetGridModel::beginRowRemove);
    link_->on(&D::rowRemoved, this, &DatasetGridModel::endRowRemove);
    link_->on(&D::rowChanged, this, &DatasetGridModel::showRow);
    link_->on(&D::fieldChanged, this, &DatasetGridModel::showField);
    link_->on(&D::stateChanged, this, &DatasetGridModel::followState);
    link_->on(&D::currentRowChanged, this, &DatasetGridModel::followDataset);
    // Another dataset, or none, starts the grid again.
    connect(link_, &DataLink::datasetChanged, this, &DatasetGridModel::reset);
    reset();
}

void DatasetGridModel::setColumns(const QList<Column>& columns)
{
    columns_ = columns;
    reset();
}

void DatasetGridModel::addColumn(const QString& field, const QString& title, Qt::Alignment titleAlignment)
{
    QList<Column> columns = columns_;
    columns.append(Column{field, title, titleAlignment});
    setColumns(columns);
}

void DatasetGridModel::reset()
{
    changing_ = true;
    beginResetModel();
    fieldIndexes_.clear();
    const bool open = dataset() && dataset()->isOpen();
    for (const Column& column : columns_)
        fieldIndexes_.append(open ? dataset()->fieldIndex(column.field) : -1);
    // The rows the dataset read while opening (or before this grid came) are shown at once.
    rows_ = open ? dataset()->fetchedRows() : 0;
    editedRow_ = open && dataset()->state() == fb::Dataset::State::Edit ? dataset()->currentRow() : -1;
    endResetModel();
    changing_ = false;
    if (open)
        followDataset(dataset()->currentRow());
}

void DatasetGridModel::appendFetched(int, int last)
{
    if (last < rows_)
        return;
    changing_ = true;
    beginInsertRows({}, rows_, last);
    rows_ = last + 1;
    endInsertRows();
    changing_ = false;
}

void DatasetGridModel::beginRowInsert(int row)
{
    changing_ = true;
    beginInsertRows({}, row, row);
}

void DatasetGridModel::endRowInsert(int)
{
    ++rows_;
    endInsertRows();
    changing_ = false;
}

void DatasetGridModel::beginRowRemove(int row)
{
    changing_ = true;
    beginRemoveRows({}, row, row);
}

void DatasetGridModel::endRowRemove(int)
{
    --rows_;
    endRemoveRows();
    changing_ = false;
}

void DatasetGridModel::showRow(int row)
{
    if (row < 0 || row >= rows_ || columns_.isEmpty())
        return;
    emit dataChanged(index(row, 0), index(row, static_cast<int>(columns_.size()) - 1));
}

void DatasetGridModel::showField(int field)
{
    if (editedRow_ < 0 || editedRow_ >= rows_)
        return;
    for (int column = 0; column < fieldIndexes_.size(); ++column)
        if (fieldIndexes_[column] == field)
            emit dataChanged(index(editedRow_, column), index(editedRow_, column));
}

void DatasetGridModel::followState(fb::Dataset::State state)
{
    if (state == fb::Dataset::State::Edit && dataset()) {
        editedRow_ = dataset()->currentRow();
        return;
    }
    // Posted or cancelled: the row shows its stored values again.
    const int edited = editedRow_;
    editedRow_ = -1;
    showRow(edited);
}

void DatasetGridModel::bindSelection(QItemSelectionModel* selection)
{
    if (selection_)
        disconnect(selection_, nullptr, this, nullptr);
    selection_ = selection;
    if (!selection_)
        return;
    connect(selection_, &QItemSelectionModel::currentRowChanged, this, &DatasetGridModel::followView);
    if (dataset() && dataset()->isOpen())
        followDataset(dataset()->currentRow());
}

void DatasetGridModel::followDataset(int row)
{
    if (!selection_ || syncing_ || selection_->model() != this)
        return;
    const QModelIndex current = selection_->currentIndex();
    if (current.isValid() && current.row() == row)
        return;
    syncing_ = true;
    if (row < 0 || row >= rows_ || columns_.isEmpty())
        selection_->clear();
    else
        selection_->setCurrentIndex(index(row, current.isValid() ? current.column() : 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = false;
}

void DatasetGridModel::followView(const QModelIndex& current)
{
    // The view moves its current row by itself while rows come and go; the
    // dataset says where it stands once the change is done.
    if (syncing_ || changing_ || !current.isValid() || !dataset() || !dataset()->isOpen())
        return;
    if (current.row() == dataset()->currentRow())
        return;
    syncing_ = true;
    Application::guard([&] { dataset()->moveTo(current.row()); });
    syncing_ = false;
    // A move that failed (a row that could not be posted) puts the view back.
    if (dataset() && dataset()->currentRow() != current.row())
        followDataset(dataset()->currentRow());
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
    fb::Dataset* shown = dataset();
    if (!index.isValid() || !shown || index.row() >= rows_)
        return {};
    const int field = fieldIndexOf(index.column());
    if (field < 0)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(columns_[index.column()].alignment);
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole)
        return {};
    const bool edited = index.row() == editedRow_ && shown->state() == fb::Dataset::State::Edit;
    const QVariant value = edited ? shown->field(field).value() : shown->valueAt(index.row(), field);
    return role == Qt::DisplayRole ? QVariant(core::DisplayText::of(value)) : value;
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
    // Rows are not read in the middle of telling the views of other rows.
    const fb::Dataset* shown = dataset();
    if (parent.isValid() || changing_ || !shown || !shown->isOpen() || shown->isUnidirectional())
        return false;
    return shown->canFetchMore();
}

void DatasetGridModel::fetchMore(const QModelIndex& parent)
{
    // The rows come back through rowsFetched, like those navigation reads.
    if (canFetchMore(parent))
        dataset()->fetchMore(batch_);
}

} // namespace ui
