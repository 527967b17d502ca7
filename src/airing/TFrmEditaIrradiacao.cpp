#include "airing/TFrmEditaIrradiacao.h"

#include "airing/TDM_Irradiacao.h"
#include "core/Clock.h"
#include "core/ShortDateFormat.h"
#include "db/AudioComponents.h"
#include "db/TDMBanco.h"
#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/Transaction.h"
#include "fb/UpdateSql.h"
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

QVariant masterValue(fb::Dataset* master, const char* field)
{
    if (!master->isOpen() || master->isEmpty())
        return {};
    const int index = master->fieldIndex(QString::fromLatin1(field));
    return index < 0 ? QVariant() : master->field(index).value();
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

const QStringList TFrmEditaIrradiacao::selectSql = {
    "Select * FROM TB_IRRADIACAO", "WHERE IRR_NOMEDISPOSITIVO = :IRR_NOMEDISPOSITIVO", "ORDER BY IRR_DATA"};

const QStringList TFrmEditaIrradiacao::insertSql = {
    "insert into TB_IRRADIACAO",
    "  (IRR_ARQUIVO, IRR_BREAK, IRR_CLIENTE, IRR_CODIGO, IRR_CONTRATO, IRR_DATA, ",
    "   IRR_HORA, IRR_NOMEDISPOSITIVO, IRR_TEMPO, IRR_TIPO)",
    "values",
    "  (:IRR_ARQUIVO, :IRR_BREAK, :IRR_CLIENTE, :IRR_CODIGO, :IRR_CONTRATO, ",
    "   :IRR_DATA, :IRR_HORA, :IRR_NOMEDISPOSITIVO, :IRR_TEMPO, :IRR_TIPO)"};

const QStringList TFrmEditaIrradiacao::modifySql = {
    "update TB_IRRADIACAO",
    "set",
    "  IRR_ARQUIVO = :IRR_ARQUIVO,",
    "  IRR_BREAK = :IRR_BREAK,",
    "  IRR_CLIENTE = :IRR_CLIENTE,",
    "  IRR_CODIGO = :IRR_CODIGO,",
    "  IRR_CONTRATO = :IRR_CONTRATO,",
    "  IRR_DATA = :IRR_DATA,",
    "  IRR_HORA = :IRR_HORA,",
    "  IRR_NOMEDISPOSITIVO = :IRR_NOMEDISPOSITIVO,",
    "  IRR_TEMPO = :IRR_TEMPO,",
    "  IRR_TIPO = :IRR_TIPO",
    "where",
    "  IRR_CODIGO = :OLD_IRR_CODIGO"};

const QStringList TFrmEditaIrradiacao::deleteSql = {"delete from TB_IRRADIACAO", "where",
                                                    "  IRR_CODIGO = :OLD_IRR_CODIGO"};

const QStringList TFrmEditaIrradiacao::refreshSql = {
    "Select ",          "  IRR_CODIGO,",          "  IRR_CONTRATO,", "  IRR_CLIENTE,",
    "  IRR_BREAK,",     "  IRR_ARQUIVO,",         "  IRR_NOMEDISPOSITIVO,",
    "  IRR_TEMPO,",     "  IRR_TIPO,",            "  IRR_DATA,",     "  IRR_HORA",
    "from TB_IRRADIACAO ", "where",                "  IRR_CODIGO = :IRR_CODIGO"};

TFrmEditaIrradiacao::TFrmEditaIrradiacao(TDM_Irradiacao* dataModule, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      dataModule_(dataModule)
{
    setObjectName(QStringLiteral("FrmEditaIrradiacao"));
    setWindowTitle(QStringLiteral("Edição de Comprovante de Irradiação"));
    setModal(true);
    buildQuery();
    buildControls();
    FormCreate();
}

TFrmEditaIrradiacao::~TFrmEditaIrradiacao()
{
    restoreDateFormat();
}

void TFrmEditaIrradiacao::buildQuery()
{
    Q_Altera = new fb::Dataset(this);
    db::bindToAudio(Q_Altera, "Q_Altera");
    Q_Altera->setSql(selectSql);
    Q_Altera->declareField(QStringLiteral("IRR_CODIGO"), fb::FieldType::Integer, 0, true);
    Q_Altera->declareField(QStringLiteral("IRR_CONTRATO"), fb::FieldType::Text, 10);
    Q_Altera->declareField(QStringLiteral("IRR_CLIENTE"), fb::FieldType::Text, 45);
    Q_Altera->declareField(QStringLiteral("IRR_BREAK"), fb::FieldType::Text, 5);
    Q_Altera->declareField(QStringLiteral("IRR_ARQUIVO"), fb::FieldType::Text, 256);
    Q_Altera->declareField(QStringLiteral("IRR_NOMEDISPOSITIVO"), fb::FieldType::Text, 45);
    Q_Altera->declareField(QStringLiteral("IRR_TEMPO"), fb::FieldType::Text, 5);
    Q_Altera->declareField(QStringLiteral("IRR_TIPO"), fb::FieldType::Text, 1);
    Q_Altera->declareField(QStringLiteral("IRR_DATA"), fb::FieldType::DateTime);
    Q_Altera->declareField(QStringLiteral("IRR_HORA"), fb::FieldType::Text, 8);
    Q_Altera->setMasterSource(dataModule_->DS_Busca);
    Q_Altera->setGeneratorLink(QStringLiteral("IRR_CODIGO"), QStringLiteral("GEN_IRRADIACAO"), 1);

    Up_Autera = new fb::UpdateSql(this);
    Up_Autera->setObjectName(QStringLiteral("Up_Autera"));
    Up_Autera->insertSql = insertSql;
    Up_Autera->modifySql = modifySql;
    Up_Autera->deleteSql = deleteSql;
    Q_Altera->setUpdateSql(Up_Autera);

    DS_Autera = new fb::DataSource(this);
    DS_Autera->setObjectName(QStringLiteral("DS_Autera"));
    DS_Autera->setDataset(Q_Altera);

    auto guarded = [](auto handler) { return [handler] { ui::Application::guard(handler); }; };
    connect(Q_Altera, &fb::Dataset::afterInsert, this, guarded([this] { Q_AlteraAfterInsert(); }));
    connect(Q_Altera, &fb::Dataset::afterScroll, this, guarded([this] { Q_AlteraAfterScroll(); }));
    connect(Q_Altera, &fb::Dataset::afterPost, this, [this] { Q_AlteraAfterPost(); });
    connect(Q_Altera, &fb::Dataset::afterDelete, this, [this] { Q_AlteraAfterDelete(); });
    // A dropped change is no record change: the picker and the time box keep
    // what was typed. A dropped new row is one.
    connect(Q_Altera, &fb::Dataset::afterEdit, this, [this] { adding_ = false; });
    connect(Q_Altera, &fb::Dataset::afterCancel, this, [this] { keepBoxesOnce_ = !adding_; });
}

void TFrmEditaIrradiacao::buildControls()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 8);
    page->setSpacing(6);

    toolbar = new ui::DataButtonBar(this);
    toolbar->setObjectName(QStringLiteral("ToolBar"));
    toolbar->setAutoFillBackground(true);
    toolbar->setDataSource(DS_Autera);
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
    DBEdit1->setDataField(dataModule_->DS_Busca, QStringLiteral("IRR_CONTRATO"));
    DBEdit2 = new ui::DataFieldEdit(this);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setDataField(dataModule_->DS_Busca, QStringLiteral("IRR_CLIENTE"));
    DBEdit4 = new ui::DataFieldEdit(this);
    DBEdit4->setObjectName(QStringLiteral("DBEdit4"));
    DBEdit4->setDataField(dataModule_->DS_Busca, QStringLiteral("IRR_NOMEDISPOSITIVO"));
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
    LBBreak->setListSource(dataModule_->DS_Break, QStringLiteral("IRR_BREAK"));
    LBBreak->setDataField(DS_Autera, QStringLiteral("IRR_BREAK"));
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
    DBGrid1->setDataSource(DS_Autera);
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
    // Month first while the editor is open; the format in force before comes
    // back when it closes, so proofs printed later still read day first.
    previousFormat_ = core::ShortDateFormat::format();
    previousSeparator_ = core::ShortDateFormat::separator();
    core::ShortDateFormat::set(QStringLiteral("MM/dd/yyyy"), previousSeparator_);
}

void TFrmEditaIrradiacao::restoreDateFormat()
{
    if (formatRestored_)
        return;
    formatRestored_ = true;
    core::ShortDateFormat::set(previousFormat_, previousSeparator_);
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
    Q_Altera->open();
}

void TFrmEditaIrradiacao::Q_AlteraAfterScroll()
{
    if (keepBoxesOnce_) {
        keepBoxesOnce_ = false;
        return;
    }
    if (!Q_Altera->isOpen() || Q_Altera->isEmpty())
        return;
    const QVariant block = Q_Altera->fieldByName(QStringLiteral("IRR_BREAK")).value();
    fb::Dataset* blocks = dataModule_->Q_Break;
    if (blocks->isOpen() && (block.isNull() || !blocks->locate(QStringLiteral("IRR_BREAK"), block)))
        blocks->first();
    const QDateTime day = Q_Altera->fieldByName(QStringLiteral("IRR_DATA")).asDateTime();
    if (day.isValid())
        MeData->setDate(day.date());
    MeHora->setTimeText(QString::fromLatin1(Q_Altera->fieldByName(QStringLiteral("IRR_HORA")).asBytes()));
}

void TFrmEditaIrradiacao::Q_AlteraAfterInsert()
{
    adding_ = true;
    MeHora->clearTime();
    Q_Altera->fieldByName(QStringLiteral("IRR_DATA")).setValue(QDateTime(core::Clock::today(), QTime(0, 0)));
    Q_AlteraAfterScroll();
}

void TFrmEditaIrradiacao::dbSBtnSaveBeforeAction()
{
    // A row without a real time of day would be a wrong proof.
    if (!MeHora->isCompleteTime()) {
        MeHora->refuse();
        throw ui::Abort();
    }
    if (Q_Altera->state() == fb::Dataset::State::Browse)
        Q_Altera->edit();
    fb::Dataset* master = dataModule_->Q_Busca;
    for (const char* field : {"IRR_CONTRATO", "IRR_CLIENTE", "IRR_ARQUIVO", "IRR_NOMEDISPOSITIVO"})
        Q_Altera->fieldByName(QString::fromLatin1(field)).setValue(masterValue(master, field));
    Q_Altera->fieldByName(QStringLiteral("IRR_BREAK")).setValue(masterValue(dataModule_->Q_Break, "IRR_BREAK"));
    Q_Altera->fieldByName(QStringLiteral("IRR_DATA")).setValue(QDateTime(MeData->date(), QTime(0, 0)));
    Q_Altera->fieldByName(QStringLiteral("IRR_HORA")).setValue(MeHora->timeText().toLatin1());
    Q_Altera->fieldByName(QStringLiteral("IRR_TIPO")).setValue(masterValue(master, "IRR_TIPO"));
}

void TFrmEditaIrradiacao::Q_AlteraAfterPost()
{
    DMBanco()->Trans_Audio->commitRetaining();
}

void TFrmEditaIrradiacao::Q_AlteraAfterDelete()
{
    // A deletion the user confirmed is permanent at once, like a save.
    DMBanco()->Trans_Audio->commitRetaining();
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
    if (Q_Altera->state() == fb::Dataset::State::Insert || Q_Altera->state() == fb::Dataset::State::Edit)
        Q_Altera->cancel();
    restoreDateFormat();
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
