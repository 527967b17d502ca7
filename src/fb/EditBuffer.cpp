#include "fb/EditBuffer.h"

namespace fb {

void EditBuffer::startInsert(size_t width, int at)
{
    values_.assign(width, QVariant());
    old_.assign(width, QVariant());
    at_ = at;
}

void EditBuffer::startEdit(const Row& row, int at)
{
    values_ = row;
    old_ = row;
    at_ = at;
}

void EditBuffer::clear()
{
    values_.clear();
    old_.clear();
    at_ = -1;
}

void EditBuffer::assign(int index, const FieldDef& def, const QVariant& value)
{
    QVariant stored = value;
    if (def.type == FieldType::Text && !value.isNull() && value.isValid()) {
        QByteArray bytes = value.metaType().id() == QMetaType::QString ? value.toString().toLatin1()
                                                                        : value.toByteArray();
        if (def.size > 0 && bytes.size() > def.size)
            bytes.truncate(def.size);
        stored = bytes.isEmpty() ? QVariant() : QVariant(bytes);
    }
    values_[static_cast<size_t>(index)] = stored;
}

const FieldDef* EditBuffer::missingRequired(const std::vector<FieldDef>& fields) const
{
    for (size_t i = 0; i < fields.size() && i < values_.size(); ++i)
        if (fields[i].required && values_[i].isNull())
            return &fields[i];
    return nullptr;
}

} // namespace fb
