#include "housekeeping/TFManutencaoIrradiacao.h"

#include "db/TDMBanco.h"
#include "housekeeping/TDM_ManutencaoIrradiacao.h"
#include "ui/Animation.h"
#include "core/Clock.h"
#include "ui/MessageService.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int outerWidth = 368;
constexpr int outerHeight = 181;
constexpr int purgingOuterHeight = 249;
constexpr int lowerPanelHeight = 56;
constexpr int daysBack = 180;

QFrame* makePanel(QWidget* parent, const char* name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

} // namespace

TFManutencaoIrradiacao::TFManutencaoIrradiacao(TDM_ManutencaoIrradiacao* dataModule, QWidget* parent)
    : housekeeping::PurgeWindow(parent), dataModule_(dataModule)
{
    setObjectName(QStringLiteral("TFManutencaoIrradiacao"));
    setWindowTitle(QStringLiteral("Manutenção do Comprovante de Irradiação"));

    Panel1 = makePanel(this, "Panel1");
    Label1 = new QLabel(QStringLiteral("Fazer manutenção de dados anteriores a:"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont labelFont = Label1->font();
    labelFont.setBold(true);
    Label1->setFont(labelFont);

    // Edited field by field or picked from the calendar; no free text.
    MeData = new QDateEdit(Panel1);
    MeData->setObjectName(QStringLiteral("MeData"));
    MeData->setCalendarPopup(true);
    MeData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    QFont dateFont = MeData->font();
    dateFont.setBold(true);
    dateFont.setPixelSize(22);
    MeData->setFont(dateFont);

    Panel2 = makePanel(this, "Panel2");
    createButton(Panel2);
    AnimaManutencao = createAnimation(QStringLiteral("AnimaManutencao"));

    setWaitingOuterSize(outerWidth, outerHeight);
    // This class's own layout: no virtual dispatch while the object is built.
    TFManutencaoIrradiacao::placeWidgets();
    MeData->setFocus();
}

void TFManutencaoIrradiacao::placeWidgets()
{
    const int w = width();
    const int upperHeight = height() - lowerPanelHeight;
    Panel1->setGeometry(0, 0, w, upperHeight);
    Label1->setGeometry(16, 12, w - 32, 20);
    MeData->setGeometry(16, 40, 180, 36);
    Panel2->setGeometry(0, upperHeight, w, lowerPanelHeight);
    BitBtnPreencher->setGeometry((w - 235) / 2, (lowerPanelHeight - 34) / 2, 235, 34);
    // Below the panels: seen only once the window grows for the purge.
    AnimaManutencao->setGeometry((w - 304) / 2, height() + 2, 304, 60);
}

void TFManutencaoIrradiacao::FormShow()
{
    MeData->setDate(core::Clock::today().addDays(-daysBack));
}

void TFManutencaoIrradiacao::BitBtnPreencherClick()
{
    if (!ui::MessageService::confirm(QStringLiteral("Essa exclusão apagará todos os comprovantes de irradiação "
                                                    "anteriores a data escolhida. Confirma a exclusão?")))
        return;
    // Rows of the picked day stay whatever their time; the days before it go.
    purge(purgingOuterHeight, dataModule_->banco().Trans_Audio,
          {dataModule_->Q_DeletaIrradiacao, dataModule_->Q_DeletaECAD}, MeData->date());
}
