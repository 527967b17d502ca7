#pragma once

#include <QLineEdit>
#include <QPointer>

namespace fb {
class DataSource;
class Dataset;
} // namespace fb

namespace ui {

// A read-only, grey edit showing one field of a data source's current row.
class DataFieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DataFieldEdit(QWidget* parent = nullptr);

    void setDataField(fb::DataSource* source, const QString& field);

private:
    void attach();
    void refresh();

    QPointer<fb::DataSource> source_;
    QPointer<fb::Dataset> dataset_;
    QString field_;
};

} // namespace ui
