#include "ui/DataFieldEdit.h"

#include "core/DisplayText.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "ui/DatasetGridModel.h"

namespace ui {

DataFieldEdit::DataFieldEdit(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    QPalette grey = palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    setPalette(grey);
}

void DataFieldEdit::setDataField(fb::DataSource* source, const QString& field)
{
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    field_ = field;
    if (source_)
        connect(source_, &fb::DataSource::datasetChanged, this, &DataFieldEdit::attach);
    attach();
}

void DataFieldEdit::attach()
{
    if (dataset_)
        disconnect(dataset_, nullptr, this, nullptr);
    dataset_ = source_ ? source_->dataset() : nullptr;
    if (dataset_) {
        using D = fb::Dataset;
        for (auto signal : {&D::afterOpen, &D::afterClose, &D::afterScroll, &D::afterPost, &D::afterCancel,
                            &D::afterDelete, &D::afterInsert, &D::afterEdit})
            connect(dataset_, signal, this, &DataFieldEdit::refresh);
    }
    refresh();
}

void DataFieldEdit::refresh()
{
    QString text;
    if (dataset_ && dataset_->isOpen() && !dataset_->isEmpty()) {
        const int index = dataset_->fieldIndex(field_);
        if (index >= 0)
            text = core::DisplayText::of(dataset_->field(index).value());
    }
    setText(text);
    setCursorPosition(0);
}

} // namespace ui
