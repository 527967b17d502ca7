#include "app/TaskTable.h"

#include "airing/AiringTasks.h"
#include "airing/ComprovantesTask.h"
#include "app/GuidTask.h"
#include "housekeeping/HousekeepingTasks.h"
#include "library/LibraryTasks.h"
#include "rundown/RundownTasks.h"

namespace app {

const std::vector<Task>& taskTable()
{
    static const std::vector<Task> table = {
        {"DELETECOMERCIAIS", housekeeping::runDeleteComerciais},
        {"MANUTENCAOIRRADIACAO", housekeeping::runManutencaoIrradiacao},
        {"BREAKS", rundown::runBreaks},
        {"BREAKROTEIROAUTOMATICO", rundown::runBreakRoteiroAutomatico},
        {"GERATXTVINHETAS", library::runGeraTxtVinhetas},
        {"IRRADIACAO", airing::runIrradiacao},
        {"MOVEROBSOLETOS", library::runMoveObsoletos},
        {"ATUALIZAAUDIO", housekeeping::runAtualizaAudio},
        {"FECHAADM", housekeeping::runFechaAdm},
        {"GUID", runGuidTask, false},
        {"COMPROVANTES", airing::runComprovantes},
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
