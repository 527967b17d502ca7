#pragma once

#include "core/DateFormat.h"

namespace core {

// The process-wide short date format: what the grids and edits of a window
// show dates in. A window that shows dates sets it; whatever converts dates
// apart from those (reports, exports, imports) is handed a DateFormat.
class ShortDateFormat {
public:
    // Format in Qt's notation ("dd/MM/yyyy", "MM/dd/yyyy") and the separator.
    static void set(const QString& format, QChar separator = QLatin1Char('/'));
    static void set(const DateFormat& format);
    static const DateFormat& current();
    static QString format();
    static QChar separator();

    static QString toText(const QDate& date);
    // Raises DateConversionError naming the text when it is no valid date.
    static QDate parse(const QString& text);
};

} // namespace core
