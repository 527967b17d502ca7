#include "ui/MaskedTimeEdit.h"

#include "ui/MessageService.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

namespace ui {

const QString MaskedTimeEdit::invalidInputMessage =
    QStringLiteral("Invalid input value.  Use escape key to abandon changes");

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
    if (!isFilled())
        return false;
    const QString text = timeText();
    const int hours = text.mid(0, 2).trimmed().toInt();
    const int minutes = text.mid(3, 2).toInt();
    const int seconds = text.mid(6, 2).toInt();
    return hours <= 23 && minutes <= 59 && seconds <= 59;
}

void MaskedTimeEdit::refuse()
{
    MessageService::showError(invalidInputMessage);
    // Taken back once the focus change under way is over.
    QPointer<MaskedTimeEdit> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
    setFocus(Qt::OtherFocusReason);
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
