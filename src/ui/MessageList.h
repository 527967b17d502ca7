#pragma once

#include <QStringList>

namespace ui {

// Several boxes in a row, each waiting for its OK: what a task shows of the
// failures a layer below handed back (the connection module's failed
// connections at creation, its failed commits at the end).
class MessageList {
public:
    // One plain notice per text, in order.
    static void showMessages(const QStringList& texts);
    // One standard error box per text, in order.
    static void showErrors(const QStringList& texts);
};

} // namespace ui
