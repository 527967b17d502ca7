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
    return model_ ? model_->dataset() : nullptr;
}

void DataGridView::setColumns(const QList<DatasetGridModel::Column>& columns)
{
    columns_ = columns;
    model_->setColumns(columns_);
}

void DataGridView::setDataSource(fb::DataSource* source)
{
    if (model_ && source == model_->dataSource())
        return;
    DatasetGridModel* old = model_;
    model_ = new DatasetGridModel(source, this);
    model_->setColumns(columns_);
    setModel(model_);
    delete old;

    // The model keeps the grid's current row and the dataset's in step.
    model_->bindSelection(selectionModel());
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
    if (!dataset() || !dataset()->isOpen() || dataset()->isEmpty())
        return;
    const MessageBox question{QStringLiteral("Confirm"), QStringLiteral("Delete record?"),
                              MessageBox::Icon::Question,
                              {MessageBox::Button::Ok, MessageBox::Button::Cancel}, MessageBox::Button::Ok};
    if (MessageService::show(question) != MessageBox::Button::Ok)
        return;
    dataset()->remove();
}

} // namespace ui
