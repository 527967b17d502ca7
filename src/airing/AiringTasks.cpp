#include "airing/AiringTasks.h"

#include "airing/TDM_Irradiacao.h"
#include "airing/TFrmIrradicao.h"
#include "db/TDMBanco.h"
#include "ui/Application.h"

namespace airing {

int runIrradiacao(const QStringList&)
{
    TDMBanco banco;
    TDM_Irradiacao dataModule;
    TFrmIrradicao window(&dataModule);
    return ui::Application::instance()->run(&window);
}

} // namespace airing
