#include "ui/MessageList.h"

#include "ui/MessageService.h"

namespace ui {

void MessageList::showMessages(const QStringList& texts)
{
    for (const QString& text : texts)
        MessageService::showMessage(text);
}

void MessageList::showErrors(const QStringList& texts)
{
    for (const QString& text : texts)
        MessageService::showError(text);
}

} // namespace ui
