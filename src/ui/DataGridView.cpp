#include "ui/DataGridView.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "ui/Application.h"
#include "ui/MessageService.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace ui {

namespace {

// Hands each data cell to the grid's drawing handler, if it has one.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(DataGridView* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!grid_->drawCellHandler()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell = option;
        grid_->drawCellHandler()(painter, cell, index,
                                 [&] { QStyledItemDelegate::paint(painter, cell, index); });
    }

private:
    DataGridView* grid_;
};

} // namespace

DataGridView::DataGridView(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new CellDelegate(this));
    setAlternatingRowColors(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    setDataSource(nullptr);
}

fb::Dataset* DataGridView::dataset() const
{
    return dataset_;
}

void DataGridView::setColumns(const QList<DatasetGridModel::Column>& columns)
{
    columns_ = columns;
    model_->setColumns(columns_);
}

void DataGridView::setDataSource(fb::DataSource* source)
{
    if (model_ && source == source_)
        return;
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    DatasetGridModel* old = model_;
    model_ = new DatasetGridModel(source_, this);
    model_->setColumns(columns_);
    setModel(model_);
    delete old;

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!syncing_ && current.isValid())
                    Application::guard([&] { followView(current.row()); });
            });
    connect(model_, &QAbstractItemModel::modelReset, this, &DataGridView::followDataset);
    auto attach = [this] {
        if (dataset_)
            disconnect(dataset_, nullptr, this, nullptr);
        dataset_ = source_ ? source_->dataset() : nullptr;
        if (dataset_)
            connect(dataset_, &fb::Dataset::afterScroll, this, &DataGridView::followDataset);
        followDataset();
    };
    if (source_)
        connect(source_, &fb::DataSource::datasetChanged, this, attach);
    attach();
}

void DataGridView::followView(int row)
{
    if (!dataset_ || !dataset_->isOpen() || row == dataset_->currentRow())
        return;
    dataset_->moveTo(row);
}

void DataGridView::followDataset()
{
    if (!model_)
        return;
    const int row = dataset_ && dataset_->isOpen() && !dataset_->isEmpty() ? dataset_->currentRow() : -1;
    // Rows the dataset read by itself (a jump to the last row) reach the view first.
    while (row >= model_->rowCount() && model_->canFetchMore({}))
        model_->fetchMore({});
    syncing_ = true;
    if (row >= 0 && row < model_->rowCount()) {
        const QModelIndex target = model_->index(row, std::max(0, currentIndex().column()));
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(target);
    } else {
        selectionModel()->clearSelection();
    }
    syncing_ = false;
}

void DataGridView::keyPressEvent(QKeyEvent* event)
{
    if (ctrlDelete_ && event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier) {
        event->accept();
        Application::guard([this] { deleteCurrentRow(); });
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGridView::deleteCurrentRow()
{
    if (!dataset_ || !dataset_->isOpen() || dataset_->isEmpty())
        return;
    const MessageBox question{QStringLiteral("Confirm"), QStringLiteral("Delete record?"),
                              MessageBox::Icon::Question,
                              {MessageBox::Button::Ok, MessageBox::Button::Cancel}, MessageBox::Button::Ok};
    if (MessageService::show(question) != MessageBox::Button::Ok)
        return;
    dataset_->remove();
}

} // namespace ui
