#include "ui/InputRefusal.h"

#include "ui/MessageService.h"

#include <QPointer>
#include <QWidget>

namespace ui {

QString InputRefusal::message()
{
    return QStringLiteral("Invalid input value.  Use escape key to abandon changes");
}

void InputRefusal::refuse(QWidget* control)
{
    MessageService::showError(message());
    // Taken back once the focus change under way is over.
    QPointer<QWidget> self(control);
    QMetaObject::invokeMethod(
        control,
        [self] {
            if (self)
                self->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
    control->setFocus(Qt::OtherFocusReason);
}

} // namespace ui
