#include "fb/Field.h"

#include "fb/Dataset.h"
#include "fb/Error.h"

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

QByteArrayView Field::textView() const
{
    if (const auto inMessage = dataset_->textInMessage(index_))
        return *inMessage;
    const QVariant& v = dataset_->currentValue(index_);
    if (v.metaType().id() == QMetaType::QByteArray)
        return *static_cast<const QByteArray*>(v.constData());
    if (!v.isValid() || v.isNull())
        return {};
    throw Error(QStringLiteral("Campo '%1' não é texto").arg(name()));
}

qlonglong Field::asInteger() const
{
    if (const auto inMessage = dataset_->integerInMessage(index_))
        return *inMessage;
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
