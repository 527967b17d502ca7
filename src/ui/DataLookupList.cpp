#include "ui/DataLookupList.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "ui/Application.h"
#include "ui/DataLink.h"
#include "ui/LookupListModel.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace ui {

namespace {

// Every entry exactly one line of the list's font high, so that the list
// shows one whole entry.
class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), DataLookupList::lineHeight(option.fontMetrics)};
    }
};

} // namespace

int DataLookupList::lineHeight(const QFontMetrics& metrics)
{
    return metrics.height() + 6;
}

DataLookupList::DataLookupList(QWidget* parent) : QListView(parent), dataLink_(new DataLink(nullptr, this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setItemDelegate(new LineDelegate(this));

    // The highlighted entry follows the bound field through every move and edit.
    using D = fb::Dataset;
    for (auto signal : {&D::afterOpen, &D::afterClose, &D::afterScroll, &D::afterInsert, &D::afterEdit, &D::afterPost,
                        &D::afterCancel, &D::afterDelete})
        dataLink_->on(signal, this, &DataLookupList::followField);
    connect(dataLink_, &DataLink::datasetChanged, this, &DataLookupList::followField);
}

void DataLookupList::setListSource(fb::DataSource* source, const QString& keyField)
{
    QAbstractItemModel* old = model_;
    model_ = new LookupListModel(source, keyField, this);
    setModel(model_);
    // The connections made through the old model's link go with it.
    delete old;
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!syncing_ && current.isValid())
            Application::guard([&] { pick(current.row()); });
    });
    model_->link()->on(&fb::Dataset::afterScroll, this, &DataLookupList::followList);
    model_->link()->on(&fb::Dataset::afterOpen, this, &DataLookupList::followList);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // A list read anew starts on its first row with nothing picked.
        if (!dataLink_->dataSource())
            keyValue_ = QVariant();
        highlight();
    });
    followList();
}

fb::DataSource* DataLookupList::listSource() const
{
    return model_ ? model_->listSource() : nullptr;
}

void DataLookupList::setDataField(fb::DataSource* source, const QString& field)
{
    dataField_ = field;
    dataLink_->setDataSource(source);
}

void DataLookupList::followList()
{
    // The one visible line shows the list dataset's current row.
    fb::Dataset* list = model_ ? model_->dataset() : nullptr;
    if (!list || !list->isOpen() || list->currentRow() < 0)
        return;
    model_->reach(list->currentRow());
    scrollTo(model_->index(list->currentRow()), QAbstractItemView::PositionAtTop);
}

void DataLookupList::followField()
{
    fb::Dataset* data = dataLink_->dataset();
    if (!data || !data->isOpen()) {
        keyValue_ = QVariant();
    } else {
        const int index = data->fieldIndex(dataField_);
        keyValue_ = index >= 0 && !data->isEmpty() ? data->field(index).value() : QVariant();
    }
    highlight();
}

void DataLookupList::highlight()
{
    if (!model_)
        return;
    syncing_ = true;
    const int row = keyValue_.isValid() && !keyValue_.isNull() ? model_->rowOf(keyValue_) : -1;
    if (row >= 0) {
        selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
    } else {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    syncing_ = false;
    followList();
}

void DataLookupList::startFromEntryInView()
{
    // With nothing highlighted the keys move on from the entry in view.
    fb::Dataset* list = model_ ? model_->dataset() : nullptr;
    if (currentIndex().isValid() || !list || !list->isOpen() || list->currentRow() < 0)
        return;
    syncing_ = true;
    selectionModel()->setCurrentIndex(model_->index(list->currentRow()), QItemSelectionModel::NoUpdate);
    syncing_ = false;
}

void DataLookupList::focusInEvent(QFocusEvent* event)
{
    // Getting the focus picks nothing.
    startFromEntryInView();
    syncing_ = true;
    QListView::focusInEvent(event);
    syncing_ = false;
}

void DataLookupList::keyPressEvent(QKeyEvent* event)
{
    startFromEntryInView();
    QListView::keyPressEvent(event);
}

void DataLookupList::pick(int row)
{
    fb::Dataset* list = model_->dataset();
    if (!list || !list->isOpen())
        return;
    const QVariant key = model_->keyAt(row);
    list->moveTo(row);
    if (fb::Dataset* data = dataLink_->dataset(); data && data->isOpen()) {
        if (data->state() == fb::Dataset::State::Browse) {
            // An empty dataset gets a new row to hold the value, as editing one would.
            if (data->isEmpty())
                data->append();
            else
                data->edit();
        }
        data->fieldByName(dataField_).setValue(key);
    }
    keyValue_ = key;
    syncing_ = true;
    selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
    emit picked(key);
}

QSize DataLookupList::sizeHint() const
{
    const int line = lineHeight(fontMetrics());
    return {QListView::sizeHint().width(), line + 2 * frameWidth()};
}

QSize DataLookupList::minimumSizeHint() const
{
    return {80, sizeHint().height()};
}

} // namespace ui
