#include "library/LibraryTasks.h"

#include "db/TDMBanco.h"
#include "library/TDM_GeraTxtVinhetas.h"
#include "library/TDM_Obsoletos.h"
#include "library/TFVinhetas.h"
#include "library/TFrmMoveObsoletos.h"
#include "ui/Application.h"

namespace library {

int runGeraTxtVinhetas(const QStringList&)
{
    TDMBanco banco;
    TDM_GeraTxtVinhetas vinhetas(banco);
    TFVinhetas window(&vinhetas);
    return ui::Application::instance()->run(&window);
}

int runMoveObsoletos(const QStringList&)
{
    TDMBanco banco;
    TDM_Obsoletos obsoletos(banco);
    TFrmMoveObsoletos window(&obsoletos);
    return ui::Application::instance()->run(&window);
}

} // namespace library
