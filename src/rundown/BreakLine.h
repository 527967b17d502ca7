#pragma once

#include <QByteArray>

namespace rundown {

// One line of a day file: the break time in columns 1-5 and the duration in
// columns 13-17, both without blanks and control characters at their ends.
// Nothing else in the line is read or checked.
struct BreakLine {
    QByteArray key;
    QByteArray duration; // "00:" in front of columns 13-17

    static BreakLine parse(const QByteArray& line);
};

} // namespace rundown
