#pragma once

#include <QListView>
#include <QVariant>

namespace fb {
class DataSource;
class Dataset;
} // namespace fb

namespace ui {

class DataLink;
class LookupListModel;

// A data-bound lookup list, one entry high: the key field of a list data
// source, optionally bound to a field of another data source. The visible
// entry follows the list dataset's current row; the highlighted entry is the
// bound field's value (or the entry last picked, when unbound). Picking an
// entry moves the list dataset to it and, when bound, puts the other dataset
// into editing if it is browsing and sets the field.
class DataLookupList : public QListView {
    Q_OBJECT
public:
    explicit DataLookupList(QWidget* parent = nullptr);

    void setListSource(fb::DataSource* source, const QString& keyField);
    fb::DataSource* listSource() const;
    void setDataField(fb::DataSource* source, const QString& field);

    // Key of the highlighted entry; invalid when none is.
    QVariant keyValue() const { return keyValue_; }
    LookupListModel* lookupModel() const { return model_; }

    // Height of one entry in a font.
    static int lineHeight(const QFontMetrics& metrics);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void picked(const QVariant& key);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pick(int row);
    void startFromEntryInView();
    void followList();
    void followField();
    void highlight();

    LookupListModel* model_ = nullptr;
    DataLink* dataLink_; // the source of the bound field
    QString dataField_;
    QVariant keyValue_;
    bool syncing_ = false;
};

} // namespace ui
