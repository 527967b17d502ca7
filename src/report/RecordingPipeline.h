#pragma once

#include "report/Pipeline.h"
#include "report/RecordedRows.h"

namespace report {

// Passes another pipeline's rows through unchanged and keeps the chosen
// fields of every row it reaches in `rows`.
class RecordingPipeline : public Pipeline {
public:
    RecordingPipeline(Pipeline& source, RecordedRows& rows);

    void first() override;
    void next() override;
    bool eof() const override { return source_.eof(); }
    QVariant value(const QString& field) const override { return source_.value(field); }
    bool hasField(const QString& field) const override { return source_.hasField(field); }
    QStringList fieldNames() const override { return source_.fieldNames(); }

private:
    void record();

    Pipeline& source_;
    RecordedRows& rows_;
};

} // namespace report
