#pragma once

#include "ui/DataLink.h"

#include <QAbstractListModel>

namespace fb {
class DataSource;
class Dataset;
} // namespace fb

namespace ui {

// The rows of a list dataset's key field as a one-column list: the entries a
// lookup list offers. Texts show decoded from the stations' code page; the
// stored value is the UserRole. Rows come from the dataset as the view asks
// for them, and the list starts again when the dataset opens or closes.
class LookupListModel : public QAbstractListModel {
    Q_OBJECT
public:
    LookupListModel(fb::DataSource* listSource, const QString& keyField, QObject* parent = nullptr);

    fb::DataSource* listSource() const { return link_->dataSource(); }
    fb::Dataset* dataset() const { return link_->dataset(); }
    // The link to the list dataset, for whoever follows it along with the list.
    DataLink* link() const { return link_; }
    QString keyField() const { return keyField_; }

    // Row of the entry holding the value, fetching on as far as needed; -1 when none does.
    int rowOf(const QVariant& value);
    QVariant keyAt(int row) const;
    // Makes sure the model knows the dataset's row (the dataset fetched it itself).
    void reach(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void reload();

    DataLink* link_;
    QString keyField_;
    int keyIndex_ = -1;
    int rows_ = 0;
    bool fetching_ = false;
};

} // namespace ui
