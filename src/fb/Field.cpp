#include "fb/Field.h"

#include "fb/Dataset.h"

namespace fb {

const FieldDef& Field::def() const
{
    return dataset_->fieldDef(index_);
}

bool Field::isNull() const
{
    QVariant v = value();
    return !v.isValid() || v.isNull();
}

QVariant Field::value() const
{
    return dataset_->currentValue(index_);
}

QByteArray Field::asBytes() const
{
    QVariant v = value();
    if (!v.isValid() || v.isNull())
        return {};
    switch (type()) {
    case FieldType::Integer:
        return QByteArray::number(v.toLongLong());
    case FieldType::Float:
        return QByteArray::number(v.toDouble());
    default:
        return v.toByteArray();
    }
}

qlonglong Field::asInteger() const
{
    return value().toLongLong();
}

double Field::asFloat() const
{
    return value().toDouble();
}

QDateTime Field::asDateTime() const
{
    QVariant v = value();
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

void Field::setValue(const QVariant& value)
{
    dataset_->assign(index_, value);
}

} // namespace fb
