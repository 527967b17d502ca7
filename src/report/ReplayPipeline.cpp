#include "report/ReplayPipeline.h"

namespace report {

ReplayPipeline::ReplayPipeline(const RecordedRows& rows) : rows_(rows) {}

void ReplayPipeline::first()
{
    current_ = 0;
    load();
}

void ReplayPipeline::next()
{
    ++current_;
    load();
}

void ReplayPipeline::load()
{
    values_ = eof() ? QVariantList() : rows_.row(current_);
}

qsizetype ReplayPipeline::indexOf(const QString& field) const
{
    const QStringList& fields = rows_.fields();
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ReplayPipeline::value(const QString& field) const
{
    const qsizetype index = indexOf(field);
    return index < 0 || index >= values_.size() ? QVariant() : values_[index];
}

bool ReplayPipeline::hasField(const QString& field) const
{
    return indexOf(field) >= 0;
}

} // namespace report
