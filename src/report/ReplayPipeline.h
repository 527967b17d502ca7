#pragma once

#include "report/Pipeline.h"
#include "report/RecordedRows.h"

namespace report {

// Reads recorded rows again, front to back.
class ReplayPipeline : public Pipeline {
public:
    explicit ReplayPipeline(const RecordedRows& rows);

    void first() override;
    void next() override;
    bool eof() const override { return current_ >= rows_.count(); }
    QVariant value(const QString& field) const override;
    bool hasField(const QString& field) const override;
    QStringList fieldNames() const override { return rows_.fields(); }

private:
    void load();
    qsizetype indexOf(const QString& field) const;

    const RecordedRows& rows_;
    qsizetype current_ = 0;
    QVariantList values_; // the current row's
};

} // namespace report
