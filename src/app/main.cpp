#include "app/TaskTable.h"
#include "core/ExitStatus.h"
#include "ui/ApplicationHost.h"

#include <cstdlib>

int main(int argc, char** argv)
{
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
