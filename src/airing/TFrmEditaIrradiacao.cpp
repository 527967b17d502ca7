#include "airing/TFrmEditaIrradiacao.h"

#include "airing/TDM_EditaIrradiacao.h"
#include "airing/TDM_Irradiacao.h"
#include "core/Clock.h"
#include "ui/Abort.h"
#include "ui/Application.h"
#include "ui/DataButtonBar.h"
#include "ui/DataFieldEdit.h"
#include "ui/DataGridView.h"
#include "ui/DataLookupList.h"
#include "ui/DatePicker.h"
#include "ui/MaskedTimeEdit.h"
#include "ui/MessageService.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Kind = ui::DataButtonBar::Kind;

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

TFrmEditaIrradiacao::TFrmEditaIrradiacao(TDM_Irradiacao* dataModule, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      search_(dataModule)
{
    setObjectName(QStringLiteral("FrmEditaIrradiacao"));
    setWindowTitle(QStringLiteral("Edição de Comprovante de Irradiação"));
    setModal(true);
    FormCreate();
}

TFrmEditaIrradiacao::~TFrmEditaIrradiacao() = default;

void TFrmEditaIrradiacao::buildControls()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 8);
    page->setSpacing(6);

    toolbar = new ui::DataButtonBar(this);
    toolbar->setObjectName(QStringLiteral("ToolBar"));
    toolbar->setAutoFillBackground(true);
    toolbar->setDataSource(DM_EditaIrradiacao->DS_Autera);
    dbSBtnNew = toolbar->addDataButton(Kind::Insert, QStringLiteral("dbSBtnNew"), QStringLiteral("Adicionar"));
    dbSBtnEdit = toolbar->addDataButton(Kind::Edit, QStringLiteral("dbSBtnEdit"), QStringLiteral("Alterar"));
    dbSBtnCancel = toolbar->addDataButton(Kind::Cancel, QStringLiteral("dbSBtnCancel"), QStringLiteral("Cancelar"));
    dbSBtnDelete9 = toolbar->addDataButton(Kind::Delete, QStringLiteral("dbSBtnDelete9"), QStringLiteral("Excluir"));
    dbSBtnSave = toolbar->addDataButton(Kind::Post, QStringLiteral("dbSBtnSave"), QStringLiteral("Gravar"));
    toolbar->addSpacing(16);
    SpeedButton1 = toolbar->addButton(QStringLiteral("SpeedButton1"), QStringLiteral("Fechar"),
                                      style()->standardIcon(QStyle::SP_DialogCloseButton), [this] { BFecharClick(); });
    toolbar->setClickHandler(Kind::Delete, [this] { dbSBtnDelete9Click(); });
    toolbar->setBeforeAction(Kind::Post, [this] { dbSBtnSaveBeforeAction(); });
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    page->addWidget(toolbar);
    page->addWidget(rule);

    auto* form = new QGridLayout;
    form->setContentsMargins(10, 0, 10, 0);
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(4);
    DBEdit1 = new ui::DataFieldEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setDataField(search_->DS_Busca, QStringLiteral("IRR_CONTRATO"));
    DBEdit2 = new ui::DataFieldEdit(this);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setDataField(search_->DS_Busca, QStringLiteral("IRR_CLIENTE"));
    DBEdit4 = new ui::DataFieldEdit(this);
    DBEdit4->setObjectName(QStringLiteral("DBEdit4"));
    DBEdit4->setDataField(search_->DS_Busca, QStringLiteral("IRR_NOMEDISPOSITIVO"));
    form->addWidget(caption(QStringLiteral("Contrato"), this), 0, 0);
    form->addWidget(caption(QStringLiteral("Cliente"), this), 0, 1, 1, 3);
    form->addWidget(DBEdit1, 1, 0);
    form->addWidget(DBEdit2, 1, 1, 1, 3);
    form->addWidget(caption(QStringLiteral("Nome do Dispositivo "), this), 2, 0, 1, 4);
    form->addWidget(DBEdit4, 3, 0, 1, 4);

    LBBreak = new ui::DataLookupList(this);
    LBBreak->setObjectName(QStringLiteral("LBBreak"));
    QFont bold = LBBreak->font();
    bold.setBold(true);
    LBBreak->setFont(bold);
    LBBreak->setListSource(search_->DS_Break, QStringLiteral("IRR_BREAK"));
    LBBreak->setDataField(DM_EditaIrradiacao->DS_Autera, QStringLiteral("IRR_BREAK"));
    MeData = new ui::DatePicker(this);
    MeData->setObjectName(QStringLiteral("MeData"));
    MeHora = new ui::MaskedTimeEdit(this);
    MeHora->setObjectName(QStringLiteral("MeHora"));
    form->addWidget(caption(QStringLiteral("Bloco"), this), 4, 0);
    form->addWidget(caption(QStringLiteral("Data"), this), 4, 1);
    form->addWidget(caption(QStringLiteral("Hora"), this), 4, 2);
    form->addWidget(LBBreak, 5, 0);
    form->addWidget(MeData, 5, 1);
    form->addWidget(MeHora, 5, 2);
    form->setColumnStretch(0, 2);
    form->setColumnStretch(1, 2);
    form->setColumnStretch(2, 1);
    form->setColumnStretch(3, 2);
    page->addLayout(form);

    DBGrid1 = new ui::DataGridView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{"IRR_BREAK", QStringLiteral("Break")},
                         {"IRR_NOMEDISPOSITIVO", QStringLiteral("Nome")},
                         {"IRR_DATA", QStringLiteral("Data")},
                         {"IRR_HORA", QStringLiteral("Hora")}});
    DBGrid1->setDataSource(DM_EditaIrradiacao->DS_Autera);
    DBGrid1->setDeleteWithCtrlDel(true);
    QFont titles = DBGrid1->horizontalHeader()->font();
    titles.setBold(true);
    DBGrid1->horizontalHeader()->setFont(titles);
    DBGrid1->setColumnWidth(0, 70);
    DBGrid1->setColumnWidth(1, 300);
    DBGrid1->setColumnWidth(2, 100);
    auto* gridBox = new QVBoxLayout;
    gridBox->setContentsMargins(10, 4, 10, 0);
    gridBox->addWidget(DBGrid1);
    page->addLayout(gridBox, 1);

    resize(620, 480);
}

void TFrmEditaIrradiacao::FormCreate()
{
    // The data module sets the month-first date format as it is created.
    DM_EditaIrradiacao = new TDM_EditaIrradiacao(search_, this);
    buildControls();
    connect(DM_EditaIrradiacao, &TDM_EditaIrradiacao::recordShown, this, &TFrmEditaIrradiacao::showRecord);
}

void TFrmEditaIrradiacao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    ui::Application::guard([this] { FormShow(); });
}

void TFrmEditaIrradiacao::FormShow()
{
    MeData->setDate(core::Clock::today());
    DM_EditaIrradiacao->open(); // the earliest row, if any, replaces today
}

void TFrmEditaIrradiacao::showRecord(const QDate& day, const QString& time)
{
    if (day.isValid())
        MeData->setDate(day);
    MeHora->setTimeText(time);
}

void TFrmEditaIrradiacao::dbSBtnSaveBeforeAction()
{
    switch (DM_EditaIrradiacao->fillRow(MeData->typedDate(), MeHora->timeText())) {
    case TDM_EditaIrradiacao::Refusal::Date:
        MeData->refuse();
        throw ui::Abort();
    case TDM_EditaIrradiacao::Refusal::Time:
        MeHora->refuse();
        throw ui::Abort();
    case TDM_EditaIrradiacao::Refusal::None:
        break;
    }
}

void TFrmEditaIrradiacao::dbSBtnDelete9Click()
{
    const ui::MessageBox question{QStringLiteral("Confirmação"), QStringLiteral("Deseja realmente excluir?"),
                                  ui::MessageBox::Icon::Question,
                                  {ui::MessageBox::Button::Yes, ui::MessageBox::Button::No},
                                  ui::MessageBox::Button::No};
    if (ui::MessageService::show(question) != ui::MessageBox::Button::Yes)
        throw ui::Abort();
}

void TFrmEditaIrradiacao::BFecharClick()
{
    close();
}

void TFrmEditaIrradiacao::FormClose()
{
    // An unsaved addition or change is dropped without a question.
    DM_EditaIrradiacao->close();
}

void TFrmEditaIrradiacao::closeEvent(QCloseEvent* event)
{
    ui::Application::guard([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TFrmEditaIrradiacao::done(int result)
{
    ui::Application::guard([this] { FormClose(); });
    QDialog::done(result);
}
