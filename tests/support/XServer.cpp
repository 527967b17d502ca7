#include "support/XServer.h"

#include <QElapsedTimer>
#include <QThread>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdexcept>

namespace testing_support {

namespace {

Display* asDisplay(void* connection)
{
    return static_cast<Display*>(connection);
}

} // namespace

XServer::XServer()
{
    // The server writes its display number to the descriptor it is given.
    server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x900x24"});
    if (!server_.waitForStarted(10000))
        throw std::runtime_error("Xvfb does not start");
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    while (!number.contains('\n') && waited.elapsed() < 15000) {
        server_.waitForReadyRead(500);
        number += server_.readAllStandardOutput();
    }
    display_ = ":" + QString::fromLatin1(number.trimmed());
    connection_ = XOpenDisplay(display_.toLatin1().constData());
    if (!connection_)
        throw std::runtime_error("cannot connect to Xvfb " + display_.toStdString());
}

XServer::~XServer()
{
    if (connection_)
        XCloseDisplay(asDisplay(connection_));
    server_.terminate();
    if (!server_.waitForFinished(5000))
        server_.kill(), server_.waitForFinished();
}

QString XServer::titleOf(unsigned long window)
{
    Display* display = asDisplay(connection_);
    Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QString title;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        XFree(data);
    }
    return title;
}

QList<std::pair<unsigned long, QString>> XServer::windows()
{
    Display* display = asDisplay(connection_);
    XSync(display, False);
    Window root = DefaultRootWindow(display);
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    QList<std::pair<unsigned long, QString>> found;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            found.append({children[i], titleOf(children[i])});
    }
    if (children)
        XFree(children);
    return found;
}

unsigned long XServer::waitForWindow(const QString& title, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    do {
        for (const auto& [window, name] : windows())
            if (name == title)
                return window;
        QThread::msleep(100);
    } while (waited.elapsed() < timeoutMs);
    return 0;
}

void XServer::close(unsigned long window)
{
    Display* display = asDisplay(connection_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace testing_support
