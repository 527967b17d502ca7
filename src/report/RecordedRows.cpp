#include "report/RecordedRows.h"


namespace report {

RecordedRows::RecordedRows(QStringList fields) : fields_(std::move(fields))
{
    writing_.open(QIODevice::WriteOnly | QIODevice::Append);
    out_.setDevice(&writing_);
    reading_.open(QIODevice::ReadOnly);
    in_.setDevice(&reading_);
}

void RecordedRows::append(const QVariantList& values)
{
    offsets_.push_back(data_.size());
    for (const QVariant& value : values)
        out_ << value;
}

QVariantList RecordedRows::row(qsizetype index) const
{
    reading_.seek(offsets_[static_cast<size_t>(index)]);
    in_.resetStatus();
    QVariantList values;
    values.reserve(fields_.size());
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        QVariant value;
        in_ >> value;
        values << value;
    }
    return values;
}

} // namespace report
