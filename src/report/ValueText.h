#pragma once

#include <QString>
#include <QVariant>

namespace report {

// How a field's value is printed. Texts are the stations' Windows-1252
// bytes; dates without a time of day print as dates in the process-wide
// short date format unless the template gives a format of its own.
class ValueText {
public:
    static QString toText(const QVariant& value, const QString& format = {});
    // The number behind a numeric value (for spreadsheets), else null.
    static QVariant numberOf(const QVariant& value);
};

} // namespace report
