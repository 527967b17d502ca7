#include "housekeeping/HousekeepingTasks.h"

#include "db/TDMBanco.h"
#include "housekeeping/TDM_DeletaComerciais.h"
#include "housekeeping/TDM_ManutencaoIrradiacao.h"
#include "housekeeping/TFManutencaoComercial.h"
#include "housekeeping/TFManutencaoIrradiacao.h"
#include "housekeeping/TFrmAtualiza.h"
#include "housekeeping/TFrmPrioridade.h"
#include "ui/Application.h"
#include "ui/MessageList.h"

namespace housekeeping {

int runDeleteComerciais(const QStringList&)
{
    TDMBanco banco;
    ui::MessageList::showMessages(banco.connectionFailures());
    TDM_DeletaComerciais dataModule(banco);
    TFManutencaoComercial window(&dataModule);
    const int status = ui::Application::instance()->run(&window);
    ui::MessageList::showErrors(banco.close());
    return status;
}

int runManutencaoIrradiacao(const QStringList&)
{
    TDMBanco banco;
    ui::MessageList::showMessages(banco.connectionFailures());
    TDM_ManutencaoIrradiacao dataModule(banco);
    TFManutencaoIrradiacao window(&dataModule);
    const int status = ui::Application::instance()->run(&window);
    ui::MessageList::showErrors(banco.close());
    return status;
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
