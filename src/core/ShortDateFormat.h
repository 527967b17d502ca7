#pragma once

#include <QDate>
#include <QString>
#include <stdexcept>

namespace core {

// A text that is no valid date in the format in force.
class DateConversionError : public std::runtime_error {
public:
    explicit DateConversionError(const QString& text);
};

// The process-wide short date format: every conversion between date and text
// that names no format of its own uses the one in force at that moment.
class ShortDateFormat {
public:
    // Format in Qt's notation ("dd/MM/yyyy", "MM/dd/yyyy") and the separator.
    static void set(const QString& format, QChar separator = QLatin1Char('/'));
    static QString format();
    static QChar separator();

    static QString toText(const QDate& date);
    // Raises DateConversionError naming the text when it is no valid date.
    static QDate parse(const QString& text);
};

} // namespace core
