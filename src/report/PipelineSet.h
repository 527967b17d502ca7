#pragma once

#include "report/Pipeline.h"

#include <QHash>
#include <QMap>

namespace report {

// The pipelines a report may bind to, by name (letter case ignored).
class PipelineSet {
public:
    void add(const QString& name, Pipeline* pipeline)
    {
        pipelines_[name.toUpper()] = pipeline;
        asked_.clear();
    }
    Pipeline* find(const QString& name) const
    {
        // A layout asks for the same few names for every row it prints.
        if (const auto known = asked_.constFind(name); known != asked_.constEnd())
            return known.value();
        Pipeline* pipeline = pipelines_.value(name.toUpper());
        asked_.insert(name, pipeline);
        return pipeline;
    }
    QList<Pipeline*> all() const { return pipelines_.values(); }

private:
    QMap<QString, Pipeline*> pipelines_;
    mutable QHash<QString, Pipeline*> asked_; // by the name as asked
};

} // namespace report
