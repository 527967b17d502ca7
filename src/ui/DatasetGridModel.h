#pragma once

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "ui/DataLink.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <QList>
#include <QPointer>

namespace ui {

// A read-only grid over the dataset of a data source: chosen fields as
// columns, each with a title and alignments. Values are shown as
// core::DisplayText writes them. The grid follows the dataset row by row:
// rows come in batches as the view scrolls towards the end (the dataset reads
// no further than that), posted, inserted and deleted rows change just their
// line, and only opening and closing start the grid again. The row being
// edited shows its values as they are typed.
class DatasetGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString title;
        Qt::Alignment titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    explicit DatasetGridModel(fb::DataSource* source, QObject* parent = nullptr);

    void setColumns(const QList<Column>& columns);
    void addColumn(const QString& field, const QString& title,
                   Qt::Alignment titleAlignment = Qt::AlignLeft | Qt::AlignVCenter);
    const QList<Column>& columns() const { return columns_; }

    fb::DataSource* dataSource() const { return link_->dataSource(); }
    fb::Dataset* dataset() const { return link_->dataset(); }
    // The link to the grid's dataset, for whoever follows it along with the grid.
    DataLink* link() const { return link_; }

    // Rows read from the dataset each time the view wants more.
    void setFetchBatch(int rows) { batch_ = rows > 0 ? rows : 1; }
    int fetchBatch() const { return batch_; }

    // Keeps the current row of a view on this model (its selection model,
    // taken after view->setModel) and the dataset's current row in step: the
    // row the user makes current becomes the dataset's current row, and when
    // the dataset moves its row becomes the view's current row (selected,
    // scrolled into sight). nullptr unbinds.
    void bindSelection(QItemSelectionModel* selection);
    QItemSelectionModel* boundSelection() const { return selection_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the text shown; EditRole/UserRole: the stored value.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void reset();
    void appendFetched(int first, int last);
    void beginRowInsert(int row);
    void endRowInsert(int row);
    void beginRowRemove(int row);
    void endRowRemove(int row);
    void showRow(int row);
    void showField(int field);
    void followState(fb::Dataset::State state);
    void followDataset(int row);
    void followView(const QModelIndex& current);
    int fieldIndexOf(int column) const;

    DataLink* link_;
    QPointer<QItemSelectionModel> selection_;
    QList<Column> columns_;
    QList<int> fieldIndexes_; // dataset field of each column, -1 when it has none
    int rows_ = 0;            // rows the view has been told of
    int batch_ = 256;
    int editedRow_ = -1;    // the row whose edit is shown
    bool changing_ = false; // telling the views of a reset or of rows coming or going
    bool syncing_ = false;  // moving one side after the other
};

} // namespace ui
