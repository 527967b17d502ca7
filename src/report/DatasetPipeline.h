#pragma once

#include "report/Pipeline.h"

#include <QHash>

namespace fb {
class Dataset;
}

namespace report {

// A pipeline over an open dataset of the database layer: its rows are
// fetched as the layout moves through them. The pipeline never opens or
// closes the dataset; the program does.
class DatasetPipeline : public Pipeline {
public:
    explicit DatasetPipeline(fb::Dataset& dataset);

    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString& field) const override;
    bool hasField(const QString& field) const override;
    QStringList fieldNames() const override;

private:
    int indexOf(const QString& field) const;

    fb::Dataset& dataset_;
    mutable QHash<QString, int> columns_; // field name as asked -> column
};

} // namespace report
