#include "ui/DatePicker.h"

#include "ui/InputRefusal.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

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

bool DatePicker::hasDateShape(const QString& text) const
{
    const QString format = displayFormat();
    if (text.size() != format.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar letter = format.at(i);
        const bool digit = letter == QLatin1Char('d') || letter == QLatin1Char('M') || letter == QLatin1Char('y');
        if (digit ? !text.at(i).isDigit() : text.at(i) != letter)
            return false;
    }
    return true;
}

QDate DatePicker::possibleDate(const QString& text) const
{
    if (!hasDateShape(text))
        return {};
    const QDate date = QDate::fromString(text, displayFormat());
    return date.isValid() && date >= minimumDate() && date <= maximumDate() ? date : QDate();
}

QDate DatePicker::typedDate() const
{
    return possibleDate(lineEdit()->text());
}

void DatePicker::refuse()
{
    InputRefusal::refuse(this);
}

QValidator::State DatePicker::validate(QString& input, int& pos) const
{
    // An impossible date stays as typed: Qt's own parsing would move its day
    // into the month (31/02 to 28/02) or take other digits for it.
    if (hasDateShape(input) && !possibleDate(input).isValid())
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

void DatePicker::fixup(QString& input) const
{
    if (hasDateShape(input))
        return;
    QDateEdit::fixup(input);
}

void DatePicker::showText(const QString& text, int cursor)
{
    // Shown without telling the spin box, which would correct it.
    QLineEdit* edit = lineEdit();
    const QSignalBlocker quiet(edit);
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && typed.size() == 1 && typed.at(0).isDigit() && hasDateShape(lineEdit()->text())) {
        QLineEdit* edit = lineEdit();
        QString text = edit->text();
        qsizetype at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        while (at < text.size() && !text.at(at).isDigit())
            ++at;
        if (at < text.size()) {
            text[at] = typed.at(0);
            ++at;
            while (at < text.size() && !text.at(at).isDigit())
                ++at;
            showText(text, static_cast<int>(at));
            const QDate date = possibleDate(text);
            if (date.isValid() && date != this->date()) {
                setDate(date);
                edit->setCursorPosition(static_cast<int>(at));
            }
        }
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && !typedDate().isValid()) {
        // Abandons the typing: the date the box held when it took the focus comes back.
        if (saved_.isValid())
            setDate(saved_);
        showText(textFromDateTime(dateTime()), 0);
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::focusInEvent(QFocusEvent* event)
{
    // The spin box shows its last date again on taking the focus; an
    // impossible text being refused stays as typed.
    const QString text = lineEdit()->text();
    const int cursor = lineEdit()->cursorPosition();
    QDateEdit::focusInEvent(event);
    if (hasDateShape(text) && !possibleDate(text).isValid())
        showText(text, cursor);
    else if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        saved_ = date();
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    if (typedDate().isValid() || !hasDateShape(lineEdit()->text())) {
        QDateEdit::focusOutEvent(event);
        return;
    }
    // The text stays as typed while another window (a message box, the
    // calendar) has the focus; leaving it for another control is refused.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        refuse();
}

} // namespace ui
