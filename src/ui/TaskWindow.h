#pragma once

#include <QWidget>

namespace ui {

// Base of the task windows: it places itself in the middle of the screen and
// reports its show and its first activation once each. Under an X server
// without a window manager nobody activates a window, so it activates
// itself when shown.
class TaskWindow : public QWidget {
    Q_OBJECT
public:
    explicit TaskWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Fixed-size window of the given client size without resizing.
    void setFixedClientSize(int width, int height);
    // Window title bar without system menu, minimise, maximise or close button.
    void removeBorderIcons();

protected:
    // Called by the show event, then by the first activation; the second one
    // never runs twice, even when the window is activated again.
    virtual void onShow() {}
    virtual void onFirstActivate() {}

    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void centerOnScreen();
    void runFirstActivation();

    bool activated_ = false;
};

} // namespace ui
