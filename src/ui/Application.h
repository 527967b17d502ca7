#pragma once

#include <QApplication>
#include <functional>

namespace ui {

// The application object: one per run. An exception that escapes an event
// handler is shown in the standard error box with its own text and the
// program goes on. Terminating ends the event loop; a run without a main
// window returns from it at once.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    static Application* instance();
    // Gives the process the application name that captions its boxes.
    static void nameApplication();

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs a handler; an exception is shown in the error box. Returns false
    // when the handler failed.
    static bool guard(const std::function<void()>& handler);
    static void showException(std::exception_ptr failure);

    // Asks the event loop to end (now or as soon as it starts).
    static void terminate();
    static bool terminated();
    // Forgets an earlier request (tests run many windows in one process).
    static void clearTerminate();

    // The status the run ends with (core::ExitStatus, seen from here).
    static void setExitStatus(int status);
    static int exitStatus();

    // Runs the event loop while a main window exists and nobody terminated;
    // returns at once without one.
    int run(QWidget* mainWindow);

    // Lets pending paint and timer events through (animations keep moving)
    // without taking user input; at most every few dozen milliseconds.
    static void letPaint();

private:
    void loadTranslations();
};

} // namespace ui
