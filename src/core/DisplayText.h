#pragma once

#include <QString>
#include <QVariant>

namespace core {

// How a stored value is shown as text, the same on a grid, a printed page and
// an exported file. The value's own type decides: bytes are texts decoded
// from the stations' code page, dates follow the short date format (a time of
// day other than midnight is added as hh:mm:ss), times are hh:mm:ss, decimals
// are written the locale's way; NULL shows as nothing.
class DisplayText {
public:
    static QString of(const QVariant& value);
};

} // namespace core
