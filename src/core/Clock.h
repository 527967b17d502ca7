#pragma once

#include <QDateTime>

namespace core {

// The program's one source of the current date and time. Tests set it.
class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }

    static void set(const QDateTime& fixed);
    static void reset();
};

} // namespace core
