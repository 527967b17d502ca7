#include "report/MemoryPipeline.h"

namespace report {

MemoryPipeline::MemoryPipeline(QStringList fields, std::vector<QVariantList> rows)
    : fields_(std::move(fields)), rows_(std::move(rows))
{
}

qsizetype MemoryPipeline::indexOf(const QString& field) const
{
    for (qsizetype i = 0; i < fields_.size(); ++i)
        if (fields_[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant MemoryPipeline::value(const QString& field) const
{
    const qsizetype index = indexOf(field);
    if (eof() || index < 0 || index >= rows_[current_].size())
        return {};
    return rows_[current_][index];
}

} // namespace report
