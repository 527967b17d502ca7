#include "ui/DataFieldEdit.h"

#include "core/DisplayText.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "ui/DataLink.h"

namespace ui {

DataFieldEdit::DataFieldEdit(QWidget* parent) : QLineEdit(parent), link_(new DataLink(nullptr, this))
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    QPalette grey = palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    setPalette(grey);
    // Opening, closing, posting, cancelling and moving all change the state
    // or the current row.
    connect(link_, &DataLink::stateChanged, this, &DataFieldEdit::refresh);
    connect(link_, &DataLink::currentRowChanged, this, &DataFieldEdit::refresh);
}

void DataFieldEdit::setDataField(fb::DataSource* source, const QString& field)
{
    field_ = field;
    link_->setDataSource(source);
    refresh();
}

void DataFieldEdit::refresh()
{
    QString text;
    fb::Dataset* dataset = link_->dataset();
    if (dataset && dataset->isOpen() && !dataset->isEmpty()) {
        const int index = dataset->fieldIndex(field_);
        if (index >= 0)
            text = core::DisplayText::of(dataset->field(index).value());
    }
    setText(text);
    setCursorPosition(0);
}

} // namespace ui
