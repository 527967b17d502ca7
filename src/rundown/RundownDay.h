#pragma once

#include "core/DateFormat.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

namespace rundown {

// The day a rundown is for, as the suite writes it ("dd/MM/yyyy"), the day
// file that belongs to it and the time of day from which its breaks are
// replaced.
class RundownDay {
public:
    // The short date format of the rundown windows and their day texts.
    static core::DateFormat dateFormat() { return core::DateFormat::dayMonthYear(); }

    // The date of a rundown date text in the date format given (the suite
    // writes day/month/year). Only two-digit day and month and a four-digit
    // year are taken; anything else raises core::DateConversionError naming
    // the text (cut when very long).
    static QDate parse(const QByteArray& text, const core::DateFormat& format = core::DateFormat::dayMonthYear());

    // "txt/" + day and month of the date text + ".txt", found in the program
    // folder without regard to letter case. The text must have passed parse().
    static QString dayFilePath(const QByteArray& dateText);

    // The current time plus one hour as hh:mm, seconds dropped; in the last
    // hour of the day "24:00", after every break time of the day.
    static QByteArray boundaryAt(const QTime& now);
};

} // namespace rundown
