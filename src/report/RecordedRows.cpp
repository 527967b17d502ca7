#include "report/RecordedRows.h"

#include <QDataStream>
#include <QIODevice>

namespace report {

RecordedRows::RecordedRows(QStringList fields) : fields_(std::move(fields)) {}

void RecordedRows::append(const QVariantList& values)
{
    offsets_.push_back(data_.size());
    QDataStream out(&data_, QIODevice::WriteOnly | QIODevice::Append);
    for (const QVariant& value : values)
        out << value;
}

QVariantList RecordedRows::row(qsizetype index) const
{
    QDataStream in(data_);
    in.skipRawData(static_cast<int>(offsets_[static_cast<size_t>(index)]));
    QVariantList values;
    values.reserve(fields_.size());
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        QVariant value;
        in >> value;
        values << value;
    }
    return values;
}

} // namespace report
