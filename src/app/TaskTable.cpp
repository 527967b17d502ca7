#include "app/TaskTable.h"

#include "app/GuidTask.h"

namespace app {

namespace {

// Tasks whose work is not part of this build end the run at once and touch nothing.
int notAvailable(const QStringList&)
{
    return 0;
}

} // namespace

const std::vector<Task>& taskTable()
{
    static const std::vector<Task> table = {
        {"DELETECOMERCIAIS", notAvailable},
        {"MANUTENCAOIRRADIACAO", notAvailable},
        {"BREAKS", notAvailable},
        {"BREAKROTEIROAUTOMATICO", notAvailable},
        {"GERATXTVINHETAS", notAvailable},
        {"IRRADIACAO", notAvailable},
        {"MOVEROBSOLETOS", notAvailable},
        {"ATUALIZAAUDIO", notAvailable},
        {"FECHAADM", notAvailable},
        {"GUID", runGuidTask},
    };
    return table;
}

const Task* findTask(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return nullptr;
    for (const Task& task : taskTable())
        if (arguments[1] == QLatin1String(task.keyword))
            return &task;
    return nullptr;
}

} // namespace app
