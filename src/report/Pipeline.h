#pragma once

#include <QStringList>
#include <QVariant>

namespace report {

// The rows a report reads, one at a time, as the layout consumes them. A
// template refers to a pipeline by its name. Values are held as the data
// layer holds them: texts and blobs as bytes, numbers, dates as QDateTime.
class Pipeline {
public:
    virtual ~Pipeline() = default;

    // Goes to the first row (the layout starts there once).
    virtual void first() = 0;
    virtual void next() = 0;
    // True when there is no current row (no rows at all, or past the last).
    virtual bool eof() const = 0;
    // The current row's value of a field; null at eof.
    virtual QVariant value(const QString& field) const = 0;
    virtual bool hasField(const QString& field) const = 0;
    virtual QStringList fieldNames() const = 0;
};

} // namespace report
