#include "report/DatasetPipeline.h"

#include "fb/Dataset.h"

namespace report {

DatasetPipeline::DatasetPipeline(fb::Dataset& dataset) : dataset_(dataset) {}

void DatasetPipeline::first()
{
    if (dataset_.isOpen())
        dataset_.first();
}

void DatasetPipeline::next()
{
    if (dataset_.isOpen())
        dataset_.next();
}

bool DatasetPipeline::eof() const
{
    return !dataset_.isOpen() || dataset_.isEmpty() || dataset_.eof();
}

int DatasetPipeline::indexOf(const QString& field) const
{
    if (!dataset_.isOpen())
        return -1;
    // Reports read the same fields row after row: the column found last time
    // is checked first (a reopened dataset may have other columns).
    if (const auto known = columns_.constFind(field); known != columns_.constEnd()) {
        const int index = known.value();
        if (index >= 0 && index < dataset_.fieldCount() &&
            dataset_.fieldDef(index).name.compare(field, Qt::CaseInsensitive) == 0)
            return index;
    }
    const int index = dataset_.fieldIndex(field);
    columns_.insert(field, index);
    return index;
}

QVariant DatasetPipeline::value(const QString& field) const
{
    const int index = indexOf(field);
    if (index < 0 || eof())
        return {};
    return dataset_.field(index).value();
}

bool DatasetPipeline::hasField(const QString& field) const
{
    return indexOf(field) >= 0;
}

QStringList DatasetPipeline::fieldNames() const
{
    QStringList names;
    if (dataset_.isOpen())
        for (int i = 0; i < dataset_.fieldCount(); ++i)
            names << dataset_.fieldDef(i).name;
    return names;
}

} // namespace report
