#include "rundown/RundownTasks.h"

#include "db/TDMBanco.h"
#include "rundown/TDM_Breaks.h"
#include "rundown/TFBreakRoteiroAutomatico.h"
#include "rundown/TFBreaks.h"
#include "ui/Application.h"

namespace rundown {

int runBreaks(const QStringList&)
{
    TDMBanco banco;
    TDM_Breaks breaks(banco);
    TFBreaks window(&breaks);
    return ui::Application::instance()->run(&window);
}

int runBreakRoteiroAutomatico(const QStringList&)
{
    TDMBanco banco;
    TDM_Breaks breaks(banco);
    TFBreakRoteiroAutomatico window(&breaks);
    return ui::Application::instance()->run(&window);
}

} // namespace rundown
