#include "library/LibraryTasks.h"

#include "db/TDMBanco.h"
#include "library/TDM_GeraTxtVinhetas.h"
#include "library/TDM_Obsoletos.h"
#include "library/TFVinhetas.h"
#include "library/TFrmMoveObsoletos.h"
#include "ui/Application.h"
#include "ui/MessageList.h"

namespace library {

int runGeraTxtVinhetas(const QStringList&)
{
    TDMBanco banco;
    ui::MessageList::showMessages(banco.connectionFailures());
    TDM_GeraTxtVinhetas vinhetas(banco);
    TFVinhetas window(&vinhetas);
    const int status = ui::Application::instance()->run(&window);
    ui::MessageList::showErrors(banco.close());
    return status;
}

int runMoveObsoletos(const QStringList&)
{
    TDMBanco banco;
    ui::MessageList::showMessages(banco.connectionFailures());
    TDM_Obsoletos obsoletos(banco);
    TFrmMoveObsoletos window(&obsoletos);
    const int status = ui::Application::instance()->run(&window);
    ui::MessageList::showErrors(banco.close());
    return status;
}

} // namespace library
