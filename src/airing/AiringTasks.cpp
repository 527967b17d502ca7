#include "airing/AiringTasks.h"

#include "airing/TDM_Irradiacao.h"
#include "airing/TFrmIrradicao.h"
#include "db/TDMBanco.h"
#include "ui/Application.h"
#include "ui/MessageList.h"

namespace airing {

int runIrradiacao(const QStringList&)
{
    TDMBanco banco;
    ui::MessageList::showMessages(banco.connectionFailures());
    TDM_Irradiacao dataModule(banco);
    TFrmIrradicao window(&dataModule);
    const int status = ui::Application::instance()->run(&window);
    ui::MessageList::showErrors(banco.close());
    return status;
}

} // namespace airing
