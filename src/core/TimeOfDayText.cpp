#include "core/TimeOfDayText.h"

namespace core {

bool TimeOfDayText::isComplete(const QString& text)
{
    if (text.size() != 8 || text.at(2) != QLatin1Char(':') || text.at(5) != QLatin1Char(':'))
        return false;
    const bool firstHourBlank = text.at(0) == QLatin1Char(' ');
    for (int position : {0, 1, 3, 4, 6, 7}) {
        const QChar c = text.at(position);
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(position == 0 && firstHourBlank))
            return false;
    }
    const int hours = text.mid(0, 2).trimmed().toInt();
    const int minutes = text.mid(3, 2).toInt();
    const int seconds = text.mid(6, 2).toInt();
    return hours <= 23 && minutes <= 59 && seconds <= 59;
}

} // namespace core
