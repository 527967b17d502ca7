#include "report/RecordingPipeline.h"

namespace report {

RecordingPipeline::RecordingPipeline(Pipeline& source, RecordedRows& rows) : source_(source), rows_(rows) {}

void RecordingPipeline::first()
{
    source_.first();
    record();
}

void RecordingPipeline::next()
{
    source_.next();
    record();
}

void RecordingPipeline::record()
{
    if (source_.eof())
        return;
    QVariantList values;
    values.reserve(rows_.fields().size());
    for (const QString& field : rows_.fields())
        values << source_.value(field);
    rows_.append(values);
}

} // namespace report
