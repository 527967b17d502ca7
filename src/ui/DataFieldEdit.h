#pragma once

#include <QLineEdit>

namespace fb {
class DataSource;
} // namespace fb

namespace ui {

class DataLink;

// A read-only, grey edit showing one field of a data source's current row.
// It follows the dataset through a data link, like the other data-aware
// controls.
class DataFieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DataFieldEdit(QWidget* parent = nullptr);

    void setDataField(fb::DataSource* source, const QString& field);

private:
    void refresh();

    DataLink* link_;
    QString field_;
};

} // namespace ui
