#pragma once

#include "core/DateFormat.h"

#include <QString>
#include <QVariant>

namespace report {

// How a field's value is printed. Texts are the stations' Windows-1252
// bytes; dates without a time of day print in the date format the report is
// given unless the template gives a format of its own.
class ValueText {
public:
    static QString toText(const QVariant& value, const QString& format, const core::DateFormat& dates);
    // The number behind a numeric value (for spreadsheets), else null.
    static QVariant numberOf(const QVariant& value);
};

} // namespace report
