#include "rundown/RundownTasks.h"

#include "db/TDMBanco.h"
#include "rundown/TDM_Breaks.h"
#include "rundown/TFBreakRoteiroAutomatico.h"
#include "rundown/TFBreaks.h"
#include "ui/Application.h"
#include "ui/MessageList.h"

namespace rundown {

int runBreaks(const QStringList&)
{
    TDMBanco banco;
    ui::MessageList::showMessages(banco.connectionFailures());
    TDM_Breaks breaks(banco);
    TFBreaks window(&breaks);
    const int status = ui::Application::instance()->run(&window);
    ui::MessageList::showErrors(banco.close());
    return status;
}

int runBreakRoteiroAutomatico(const QStringList&)
{
    TDMBanco banco;
    ui::MessageList::showMessages(banco.connectionFailures());
    TDM_Breaks breaks(banco);
    TFBreakRoteiroAutomatico window(&breaks);
    const int status = ui::Application::instance()->run(&window);
    ui::MessageList::showErrors(banco.close());
    return status;
}

} // namespace rundown
