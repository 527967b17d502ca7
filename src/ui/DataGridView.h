#pragma once

#include "ui/DatasetGridModel.h"

#include <QStyleOptionViewItem>
#include <QTableView>
#include <functional>

namespace fb {
class DataSource;
class Dataset;
} // namespace fb

namespace ui {

// A read-only data grid over a data source: whole-row selection, rows fetched
// as the view scrolls, and the grid's current row kept the dataset's current
// row both ways (clicking a row moves the dataset; moving the dataset moves
// the highlight). It can be bound to another data source at any time.
class DataGridView : public QTableView {
    Q_OBJECT
public:
    explicit DataGridView(QWidget* parent = nullptr);

    void setColumns(const QList<DatasetGridModel::Column>& columns);
    void setDataSource(fb::DataSource* source);
    fb::DataSource* dataSource() const { return model_->dataSource(); }
    fb::Dataset* dataset() const;
    DatasetGridModel* gridModel() const { return model_; }

    // Draws one data cell: the handler may change the option (colours, font)
    // and then calls drawDefault, the grid's standard drawing of the value.
    using DrawCellHandler = std::function<void(QPainter* painter, QStyleOptionViewItem& option,
                                               const QModelIndex& index, const std::function<void()>& drawDefault)>;
    void setDrawCellHandler(DrawCellHandler handler) { drawCell_ = std::move(handler); }
    const DrawCellHandler& drawCellHandler() const { return drawCell_; }

    // Ctrl+Del deletes the current row after the question "Delete record?".
    void setDeleteWithCtrlDel(bool on) { ctrlDelete_ = on; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void deleteCurrentRow();

    DatasetGridModel* model_ = nullptr;
    QList<DatasetGridModel::Column> columns_;
    DrawCellHandler drawCell_;
    bool ctrlDelete_ = false;
};

} // namespace ui
