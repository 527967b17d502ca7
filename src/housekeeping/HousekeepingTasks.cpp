#include "housekeeping/HousekeepingTasks.h"

#include "db/TDMBanco.h"
#include "housekeeping/TDM_DeletaComerciais.h"
#include "housekeeping/TDM_ManutencaoIrradiacao.h"
#include "housekeeping/TFManutencaoComercial.h"
#include "housekeeping/TFManutencaoIrradiacao.h"
#include "housekeeping/TFrmAtualiza.h"
#include "housekeeping/TFrmPrioridade.h"
#include "ui/Application.h"

namespace housekeeping {

int runDeleteComerciais(const QStringList&)
{
    TDMBanco banco;
    TDM_DeletaComerciais dataModule(banco);
    TFManutencaoComercial window(&dataModule);
    return ui::Application::instance()->run(&window);
}

int runManutencaoIrradiacao(const QStringList&)
{
    TDMBanco banco;
    TDM_ManutencaoIrradiacao dataModule(banco);
    TFManutencaoIrradiacao window(&dataModule);
    return ui::Application::instance()->run(&window);
}

int runAtualizaAudio(const QStringList&)
{
    TFrmAtualiza window;
    return ui::Application::instance()->run(&window);
}

int runFechaAdm(const QStringList&)
{
    {
        TFrmPrioridade holder; // created hidden, never shown
        holder.FinalizaProcesso(QStringLiteral("SonavexComercial.exe"));
    }
    return 0;
}

} // namespace housekeeping
