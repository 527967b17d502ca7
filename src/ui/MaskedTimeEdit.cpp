#include "ui/MaskedTimeEdit.h"

#include "core/TimeOfDayText.h"
#include "ui/InputRefusal.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace ui {

MaskedTimeEdit::MaskedTimeEdit(QWidget* parent) : QLineEdit(parent)
{
    // Qt's mask letters: 0 a digit or blank, 9 a digit; "_" marks a blank.
    setInputMask(QStringLiteral("09:99:99;_"));
    setMaxLength(8);
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    saved_ = displayText();
}

QString MaskedTimeEdit::timeText() const
{
    QString text = displayText();
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return text;
}

void MaskedTimeEdit::setTimeText(const QString& text)
{
    QString digits = text.left(8);
    digits.replace(QLatin1Char(' '), QLatin1Char('_'));
    setText(digits);
    saved_ = displayText();
    typed_ = false;
}

bool MaskedTimeEdit::isFilled() const
{
    return hasAcceptableInput();
}

bool MaskedTimeEdit::isCompleteTime() const
{
    return isFilled() && core::TimeOfDayText::isComplete(timeText());
}

void MaskedTimeEdit::refuse()
{
    InputRefusal::refuse(this);
}

void MaskedTimeEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason && !typed_)
        saved_ = displayText();
}

void MaskedTimeEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window taking the focus (a message box) is no leaving.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (typed_ && !isFilled())
        refuse();
}

void MaskedTimeEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && typed_) {
        setText(saved_);
        typed_ = false;
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace ui
