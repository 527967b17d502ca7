#pragma once

#include <QString>

class QWidget;

namespace ui {

// How a typed control refuses what was typed into it: the platform's
// message, and the control keeps the focus.
class InputRefusal {
public:
    static QString message();
    // Shows the message and takes the focus back, also from a focus change
    // under way.
    static void refuse(QWidget* control);
};

} // namespace ui
