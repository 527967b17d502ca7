#pragma once

#include "report/Pipeline.h"

#include <QMap>

namespace report {

// The pipelines a report may bind to, by name (letter case ignored).
class PipelineSet {
public:
    void add(const QString& name, Pipeline* pipeline) { pipelines_[name.toUpper()] = pipeline; }
    Pipeline* find(const QString& name) const { return pipelines_.value(name.toUpper()); }
    QList<Pipeline*> all() const { return pipelines_.values(); }

private:
    QMap<QString, Pipeline*> pipelines_;
};

} // namespace report
