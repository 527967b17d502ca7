#pragma once

#include <QString>

namespace core {

// An airing time as typed in the time box: "hh:mm:ss" with its colons, the
// first hour position a digit or a blank, the other five digits.
class TimeOfDayText {
public:
    // Every required position filled and a real time of day: hours 0-23,
    // minutes and seconds 0-59.
    static bool isComplete(const QString& text);
};

} // namespace core
