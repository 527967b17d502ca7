#include "ui/TaskWindow.h"

#include "ui/Application.h"

#include <QEvent>
#include <QShowEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace ui {

TaskWindow::TaskWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void TaskWindow::setFixedClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void TaskWindow::removeBorderIcons()
{
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                   ~(Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
}

void TaskWindow::centerOnScreen()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void TaskWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    centerOnScreen();
    Application::guard([this] { onShow(); });
    if (!activated_ && isVisible()) {
        // Queued so that the window is painted and mapped first.
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !isActiveWindow())
                activateWindow();
        });
        // Where no activation ever arrives, the work still starts.
        QTimer::singleShot(1500, this, [this] {
            if (isVisible())
                runFirstActivation();
        });
    }
}

bool TaskWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !activated_ && isVisible()) {
        bool handled = QWidget::event(event);
        runFirstActivation();
        return handled;
    }
    return QWidget::event(event);
}

void TaskWindow::runFirstActivation()
{
    if (activated_)
        return;
    activated_ = true;
    Application::guard([this] { onFirstActivate(); });
}

} // namespace ui
