#include "ui/DatePicker.h"

#include <QCalendarWidget>

namespace ui {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Dates of the airing log go back decades; the calendar offers them all.
    setMinimumDate(QDate(1900, 1, 1));
    setMaximumDate(QDate(2999, 12, 31));
    calendarWidget()->setGridVisible(true);
    calendarWidget()->setFirstDayOfWeek(Qt::Sunday);
}

} // namespace ui
