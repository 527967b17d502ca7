#include "ui/ApplicationHost.h"

#include "ui/Application.h"

namespace ui {

namespace {
ApplicationHost* running = nullptr;
} // namespace

ApplicationHost::ApplicationHost(int& argc, char** argv, Start start) : argc_(argc), argv_(argv)
{
    if (start == Start::Widgets) {
        startWidgets();
    } else {
        application_ = std::make_unique<QCoreApplication>(argc_, argv_);
        Application::nameApplication();
    }
    running = this;
}

ApplicationHost::~ApplicationHost()
{
    if (running == this)
        running = nullptr;
}

void ApplicationHost::startWidgets()
{
    // Only one application object may exist at a time: the core one goes
    // first. Objects made meanwhile live on; they belong to the thread, not to
    // the application object.
    application_.reset();
    application_ = std::make_unique<Application>(argc_, argv_);
}

bool ApplicationHost::ensureWidgets()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    if (!running || QCoreApplication::instance() != running->application_.get())
        return false;
    running->startWidgets();
    return true;
}

} // namespace ui
