#pragma once

#include "report/Pipeline.h"

#include <vector>

namespace report {

// Rows held in memory, for tests and small fixed data.
class MemoryPipeline : public Pipeline {
public:
    explicit MemoryPipeline(QStringList fields, std::vector<QVariantList> rows = {});

    void append(QVariantList row) { rows_.push_back(std::move(row)); }

    void first() override { current_ = 0; }
    void next() override { ++current_; }
    bool eof() const override { return current_ >= rows_.size(); }
    QVariant value(const QString& field) const override;
    bool hasField(const QString& field) const override { return indexOf(field) >= 0; }
    QStringList fieldNames() const override { return fields_; }

    // How many times the layout stepped forward: tests see rows read as used.
    size_t position() const { return current_; }

private:
    qsizetype indexOf(const QString& field) const;

    QStringList fields_;
    std::vector<QVariantList> rows_;
    size_t current_ = 0;
};

} // namespace report
