#include "app/TaskTable.h"
#include "core/ExitStatus.h"
#include "core/TerminationSignals.h"
#include "ui/ApplicationHost.h"

#include <ibase.h>

#include <cstdlib>

namespace {

// Ends every Firebird attachment of the run: the client library rolls back
// their open transactions and detaches (and breaks off a call in progress).
void releaseConnections()
{
    fb_shutdown(5000, fb_shutrsn_signal);
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything else starts a thread: SIGTERM, SIGINT and SIGHUP end
    // every task with status 128 + the signal.
    core::TerminationSignals::install(&releaseConnections);

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const app::Task* task = app::findTask(arguments);
    if (!task)
        return 0; // no keyword or an unknown one: nothing is created or touched

    // Started without any display, the program still runs its task.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    ui::ApplicationHost application(argc, argv,
                                    task->widgetsAtStart ? ui::ApplicationHost::Start::Widgets
                                                         : ui::ApplicationHost::Start::CoreOnly);
    int status = task->run(arguments);
    return core::ExitStatus::ofRun(status);
}
