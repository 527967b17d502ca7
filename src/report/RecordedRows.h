#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace report {

// Rows kept for a second reading, packed into one block: a layout read
// twice over a result that can only be read once. Only the fields the
// layout prints are kept, so a hundred thousand rows take a few megabytes.
class RecordedRows {
public:
    explicit RecordedRows(QStringList fields);
    RecordedRows(const RecordedRows&) = delete;
    RecordedRows& operator=(const RecordedRows&) = delete;

    const QStringList& fields() const { return fields_; }
    qsizetype count() const { return static_cast<qsizetype>(offsets_.size()); }

    // Appends a row: one value for each field, in the order of fields().
    void append(const QVariantList& values);
    // The values of a row, in the order of fields().
    QVariantList row(qsizetype index) const;

private:
    QStringList fields_;
    QByteArray data_;
    std::vector<qsizetype> offsets_;
    // One stream for all writing and one for all reading: rows are many.
    QBuffer writing_{&data_};
    QDataStream out_;
    mutable QBuffer reading_{&data_};
    mutable QDataStream in_;
};

} // namespace report
