#pragma once

#include "core/DateFormat.h"

#include <QString>
#include <QVariant>

namespace core {

// How a stored value is shown as text, the same on a grid, a printed page and
// an exported file. The value's own type decides: bytes are texts decoded
// from the stations' code page, dates follow the date format given (a time of
// day other than midnight is added as hh:mm:ss), times are hh:mm:ss, decimals
// are written the locale's way; NULL shows as nothing.
class DisplayText {
public:
    static QString of(const QVariant& value, const DateFormat& dates);
    // Dates in the process-wide short date format: what a window's grids and edits show.
    static QString of(const QVariant& value);
};

} // namespace core
