#include "ui/CurrentValue.h"

#include "fb/Dataset.h"

namespace ui {

QByteArray CurrentValue::bytes(fb::Dataset* dataset, const char* field)
{
    if (!dataset->isOpen() || dataset->isEmpty())
        return {};
    const int index = dataset->fieldIndex(QString::fromLatin1(field));
    return index < 0 ? QByteArray() : dataset->field(index).asBytes();
}

} // namespace ui
