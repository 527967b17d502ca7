#pragma once

#include <QDate>
#include <QString>
#include <stdexcept>

namespace core {

// A text that is no valid date in the format asked for.
class DateConversionError : public std::runtime_error {
public:
    explicit DateConversionError(const QString& text);
};

// A short date format: the order of day, month and year in Qt's notation
// ("dd/MM/yyyy", "MM/dd/yyyy", always written with '/') and the separator
// that stands for each '/'. A value handed to whatever converts dates.
struct DateFormat {
    QString pattern = QStringLiteral("dd/MM/yyyy");
    QChar separator = QLatin1Char('/');

    // Day, month and year with '/' between them: the format of the suite's own texts.
    static DateFormat dayMonthYear() { return {}; }

    QString toText(const QDate& date) const;
    // Day and month may come with one or two digits, the year with four (or
    // two, taken as 2000 onwards), in the order of the pattern, blanks
    // around; anything else raises DateConversionError naming the text.
    QDate parse(const QString& text) const;

    friend bool operator==(const DateFormat&, const DateFormat&) = default;
};

} // namespace core
