#pragma once

#include <QProcess>
#include <QString>

#include <memory>

namespace testing_support {

// A virtual X server of the test's own (Xvfb) with a client connection, to
// run the real program with a display and to act on its windows as a
// window manager would.
class XServer {
public:
    XServer();
    ~XServer();

    // ":N", for DISPLAY.
    QString display() const { return display_; }

    // A viewable top-level window with this title, waiting up to the timeout; 0 when none came.
    unsigned long waitForWindow(const QString& title, int timeoutMs);
    // Viewable top-level windows and their titles, now.
    QList<std::pair<unsigned long, QString>> windows();
    // Asks a window to close, as its close box does (WM_DELETE_WINDOW).
    void close(unsigned long window);

private:
    QString titleOf(unsigned long window);

    QProcess server_;
    QString display_;
    void* connection_ = nullptr;
};

} // namespace testing_support
