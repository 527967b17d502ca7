#pragma once

#include "fb/DataSource.h"
#include "fb/Dataset.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

namespace ui {

// A read-only grid over the dataset of a data source: chosen fields as
// columns, each with a title and alignments. Texts are shown decoded from the
// stations' code page, dates in the short date format. Rows come from the
// dataset as the view asks for them; the grid starts again from the top when
// the dataset opens, closes or changes its rows.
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

    fb::DataSource* dataSource() const { return source_; }
    fb::Dataset* dataset() const { return dataset_; }

    // Rows taken from the dataset each time the view wants more.
    void setFetchBatch(int rows) { batch_ = rows > 0 ? rows : 1; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the text shown; EditRole/UserRole: the stored value.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // How a stored value is shown.
    static QString displayText(const QVariant& value, fb::FieldType type);

private:
    void attach();
    void reload();
    int fieldIndexOf(int column) const;

    QPointer<fb::DataSource> source_;
    QPointer<fb::Dataset> dataset_;
    QList<Column> columns_;
    QList<int> fieldIndexes_; // dataset field of each column, -1 when it has none
    int rows_ = 0;            // rows the view has been told of
    int batch_ = 256;
    bool fetching_ = false;
};

} // namespace ui
