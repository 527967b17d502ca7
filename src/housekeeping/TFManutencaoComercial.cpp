#include "housekeeping/TFManutencaoComercial.h"

#include "db/TDMBanco.h"
#include "housekeeping/TDM_DeletaComerciais.h"
#include "ui/Animation.h"
#include "core/Clock.h"

#include <QFrame>
#include <QPushButton>

namespace {

constexpr int clientWidth = 331;
constexpr int clientHeight = 70;
constexpr int purgingOuterHeight = 172;

} // namespace

TFManutencaoComercial::TFManutencaoComercial(TDM_DeletaComerciais* dataModule, QWidget* parent)
    : housekeeping::PurgeWindow(parent), dataModule_(dataModule)
{
    setObjectName(QStringLiteral("TFManutencaoComercial"));
    setWindowTitle(QStringLiteral("Manutenção de Dados..."));
    setFixedClientSize(clientWidth, clientHeight);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    createButton(Panel1);
    AnimaComercial = createAnimation(QStringLiteral("AnimaComercial"));
    // This class's own layout: no virtual dispatch while the object is built.
    TFManutencaoComercial::placeWidgets();
    BitBtnPreencher->setFocus();
}

void TFManutencaoComercial::placeWidgets()
{
    Panel1->setGeometry(0, 0, clientWidth, clientHeight);
    BitBtnPreencher->setGeometry(48, 18, 235, 34);
    // Below the panel: seen only once the window grows for the purge.
    AnimaComercial->setGeometry(13, clientHeight + 2, 304, 60);
}

void TFManutencaoComercial::BitBtnPreencherClick()
{
    // Everything dated before today goes; today's rows stay whatever their time.
    purge(purgingOuterHeight, dataModule_->banco().Trans_Audio,
          {dataModule_->Q_DeletaComercial, dataModule_->Q_DeletaBreak}, core::Clock::today());
}
