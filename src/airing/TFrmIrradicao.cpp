#include "airing/TFrmIrradicao.h"

#include "airing/TDM_Irradiacao.h"
#include "airing/ProofExporter.h"
#include "airing/ProofPrinter.h"
#include "airing/TFrmEditaIrradiacao.h"
#include "core/Ansi.h"
#include "core/Clock.h"
#include "core/ShortDateFormat.h"
#include "db/ProgramFolder.h"
#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/Error.h"
#include "ui/Application.h"
#include "ui/CurrentValue.h"
#include "ui/DataGridView.h"
#include "ui/DataLookupList.h"
#include "ui/DatePicker.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

namespace {

// Longest search text: the pattern (text between two "%") must fit the
// statement's parameter.
constexpr int searchTextLimit = 32763;

// Every letter entered in upper case, typed or pasted.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

QFont boldOf(const QWidget* widget, int pixelSize = 0)
{
    QFont font = widget->font();
    font.setBold(true);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

QToolButton* pictureButton(QWidget* parent, const char* name, const QString& caption, QStyle::StandardPixmap picture)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumSize(96, 64);
    button->setFont(boldOf(button));
    return button;
}

// Runs a handler of the window; an error is shown and the window goes on.
template <typename Handler>
auto guarded(Handler handler)
{
    return [handler] { ui::Application::guard(handler); };
}

} // namespace

TFrmIrradicao::TFrmIrradicao(TDM_Irradiacao* dataModule, QWidget* parent)
    : ui::TaskWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dataModule_(dataModule)
{
    setObjectName(QStringLiteral("FrmIrradicao"));
    setWindowTitle(QStringLiteral("Pesquisa de Comerciais (Comprovante de Irradiação) - (Não irradiados)."));
    buildControls();

    connect(rbIrradiados, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ui::Application::guard([this] { rbIrradiadosClick(); });
    });
    connect(RBNotIrradiados, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ui::Application::guard([this] { RBNotIrradiadosClick(); });
    });
    connect(cbBloco, &QCheckBox::clicked, this, guarded([this] { cbBlocoClick(); }));
    connect(cbCliente, &QCheckBox::clicked, this, guarded([this] { cbClienteClick(); }));
    connect(localizar_, &QButtonGroup::idClicked, this, guarded([this] { RGLocalizarClick(); }));
    connect(MEBuscarCliente, &QLineEdit::textChanged, this, guarded([this] { MEBuscarClienteChange(); }));
    connect(BEditar, &QToolButton::clicked, this, guarded([this] { BEditarClick(); }));
    connect(SpeedButton3, &QToolButton::clicked, this, guarded([this] { SpeedButton3Click(); }));
    connect(sbImprimir, &QToolButton::clicked, this, guarded([this] { sbImprimirClick(); }));
    connect(SBArquivo, &QToolButton::clicked, this, guarded([this] { SBArquivoClick(); }));

    connect(dataModule_, &TDM_Irradiacao::readingChanged, this, [this] { listsChanged(); });
    connect(dataModule_, &TDM_Irradiacao::listFailed, this, [this](fb::Dataset* list, const QString& message) {
        // One message for the lists one handler reads, as when the handler
        // stops at its first failing list.
        const int batch = batchOf_.value(list, -1);
        if (batch == failedBatch_)
            return;
        failedBatch_ = batch;
        ui::Application::showException(std::make_exception_ptr(fb::Error(message)));
    });
}

TFrmIrradicao::~TFrmIrradicao() = default;

void TFrmIrradicao::buildControls()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    auto* page = new QVBoxLayout(panel);
    page->setContentsMargins(10, 10, 10, 10);
    page->setSpacing(8);

    // Mode and period side by side.
    auto* modeBox = new QGroupBox(QStringLiteral(" &Comerciais: "), panel);
    modeBox->setObjectName(QStringLiteral("GroupBox1"));
    modeBox->setFont(boldOf(modeBox));
    rbIrradiados = new QRadioButton(QStringLiteral("Irradiados"), modeBox);
    rbIrradiados->setObjectName(QStringLiteral("rbIrradiados"));
    RBNotIrradiados = new QRadioButton(QStringLiteral("Não irradiados"), modeBox);
    RBNotIrradiados->setObjectName(QStringLiteral("RBNotIrradiados"));
    rbIrradiados->setChecked(true);
    auto* modeLayout = new QHBoxLayout(modeBox);
    modeLayout->addWidget(rbIrradiados);
    modeLayout->addWidget(RBNotIrradiados);
    modeLayout->addStretch(1);

    auto* periodBox = new QGroupBox(QStringLiteral(" &Período: "), panel);
    periodBox->setObjectName(QStringLiteral("GroupBox2"));
    periodBox->setFont(boldOf(periodBox));
    MeDataInicial = new ui::DatePicker(periodBox);
    MeDataInicial->setObjectName(QStringLiteral("MeDataInicial"));
    MeDataFinal = new ui::DatePicker(periodBox);
    MeDataFinal->setObjectName(QStringLiteral("MeDataFinal"));
    auto* periodLayout = new QHBoxLayout(periodBox);
    periodLayout->addWidget(new QLabel(QStringLiteral("De:"), periodBox));
    periodLayout->addWidget(MeDataInicial, 1);
    periodLayout->addWidget(new QLabel(QStringLiteral("a"), periodBox));
    periodLayout->addWidget(MeDataFinal, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(modeBox, 1);
    top->addWidget(periodBox, 1);
    page->addLayout(top);

    // The block filter.
    cbBloco = new QCheckBox(QStringLiteral("Bloco"), panel);
    cbBloco->setObjectName(QStringLiteral("cbBloco"));
    cbBloco->setFont(boldOf(cbBloco));
    gbBloco = new QGroupBox(panel);
    gbBloco->setObjectName(QStringLiteral("gbBloco"));
    gbBloco->setEnabled(false);
    LBBreak = new ui::DataLookupList(gbBloco);
    LBBreak->setObjectName(QStringLiteral("LBBreak"));
    LBBreak->setFont(boldOf(LBBreak, 22));
    // Navy on white while the block filter is on; the disabled look stays the
    // style's own so an unticked "Bloco" shows a greyed list.
    QPalette navy = LBBreak->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        navy.setColor(group, QPalette::Text, QColor(0, 0, 128));
        navy.setColor(group, QPalette::Base, Qt::white);
    }
    LBBreak->setPalette(navy);
    LBBreak->setListSource(dataModule_->DS_Break, QStringLiteral("IRR_BREAK"));
    auto* blockLayout = new QHBoxLayout(gbBloco);
    blockLayout->setContentsMargins(8, 6, 8, 6);
    blockLayout->addWidget(LBBreak);
    auto* blockRow = new QHBoxLayout;
    blockRow->addWidget(cbBloco);
    blockRow->addWidget(gbBloco, 1);
    page->addLayout(blockRow);

    // The contract or device-name filter.
    cbCliente = new QCheckBox(QStringLiteral("Cliente"), panel);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setFont(boldOf(cbCliente));
    page->addWidget(cbCliente);
    gbCliente = new QGroupBox(panel);
    gbCliente->setObjectName(QStringLiteral("gbCliente"));
    gbCliente->setEnabled(false);
    auto* clientLayout = new QVBoxLayout(gbCliente);

    RGLocalizar = new QGroupBox(QStringLiteral("Localizar por: "), gbCliente);
    RGLocalizar->setObjectName(QStringLiteral("RGLocalizar"));
    RGLocalizar->setFont(boldOf(RGLocalizar));
    localizar_ = new QButtonGroup(RGLocalizar);
    auto* findLayout = new QGridLayout(RGLocalizar);
    const char* items[] = {"Contrato", "Material"};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(QString::fromLatin1(items[i]), RGLocalizar);
        item->setObjectName(QStringLiteral("RGLocalizar%1").arg(QString::fromLatin1(items[i])));
        localizar_->addButton(item, i);
        findLayout->addWidget(item, 0, i);
    }
    localizar_->button(0)->setChecked(true);

    MEBuscarCliente = new QLineEdit(gbCliente);
    MEBuscarCliente->setObjectName(QStringLiteral("MEBuscarCliente"));
    MEBuscarCliente->setFont(boldOf(MEBuscarCliente));
    MEBuscarCliente->setValidator(new UpperCase(MEBuscarCliente));
    MEBuscarCliente->setMaxLength(searchTextLimit);
    MEBuscarCliente->setClearButtonEnabled(true);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(RGLocalizar, 1);
    auto* searchColumn = new QVBoxLayout;
    searchColumn->addStretch(1);
    searchColumn->addWidget(MEBuscarCliente);
    findRow->addLayout(searchColumn, 2);
    clientLayout->addLayout(findRow);

    // The device-name panel lies exactly under the contract panel.
    auto* lists = new QGridLayout;
    PDispositivo = new QFrame(gbCliente);
    PDispositivo->setObjectName(QStringLiteral("PDispositivo"));
    DBGridDispositivo = new ui::DataGridView(PDispositivo);
    DBGridDispositivo->setObjectName(QStringLiteral("DBGridDispositivo"));
    DBGridDispositivo->setFont(boldOf(DBGridDispositivo));
    DBGridDispositivo->setColumns({{"IRR_NOMEDISPOSITIVO", QStringLiteral("Nome do Dispositivo"), Qt::AlignCenter}});
    DBGridDispositivo->setDataSource(dataModule_->DS_Dispositivo);
    DBGridDispositivo->setDrawCellHandler(
        [this](QPainter* p, QStyleOptionViewItem& o, const QModelIndex& i, const std::function<void()>& d) {
            DBGridDispositivoDrawColumnCell(p, o, i, d);
        });
    auto* deviceLayout = new QVBoxLayout(PDispositivo);
    deviceLayout->setContentsMargins(0, 0, 0, 0);
    deviceLayout->addWidget(DBGridDispositivo);

    PContrato = new QFrame(gbCliente);
    PContrato->setObjectName(QStringLiteral("PContrato"));
    PContrato->setAutoFillBackground(true);
    DBGridClientes = new ui::DataGridView(PContrato);
    DBGridClientes->setObjectName(QStringLiteral("DBGridClientes"));
    DBGridClientes->setFont(boldOf(DBGridClientes));
    DBGridClientes->setColumns({{"IRR_CONTRATO", QStringLiteral("Contrato"), Qt::AlignCenter},
                                {"IRR_CLIENTE", QStringLiteral("Cliente"), Qt::AlignCenter}});
    DBGridClientes->setDataSource(dataModule_->DS_Clientes);
    DBGridClientes->setColumnWidth(0, 110);
    DBGridClientes->setDrawCellHandler(
        [this](QPainter* p, QStyleOptionViewItem& o, const QModelIndex& i, const std::function<void()>& d) {
            DBGridClientesDrawColumnCell(p, o, i, d);
        });
    auto* contractLayout = new QVBoxLayout(PContrato);
    contractLayout->setContentsMargins(0, 0, 0, 0);
    contractLayout->addWidget(DBGridClientes);

    lists->addWidget(PDispositivo, 0, 0);
    lists->addWidget(PContrato, 0, 0);
    PContrato->raise();
    // While covered the device-name grid takes no focus and no keys.
    PDispositivo->setEnabled(false);
    clientLayout->addLayout(lists, 1);
    page->addWidget(gbCliente, 1);

    // A thin moving line while a list shown is being read.
    readingLine_ = new QProgressBar(panel);
    readingLine_->setObjectName(QStringLiteral("readingLine"));
    readingLine_->setRange(0, 0);
    readingLine_->setTextVisible(false);
    readingLine_->setFixedHeight(4);
    readingLine_->setVisible(false);
    page->addWidget(readingLine_);

    // The buttons.
    sbImprimir = pictureButton(panel, "sbImprimir", QStringLiteral("Visualizar"), QStyle::SP_FileDialogContentsView);
    BEditar = pictureButton(panel, "BEditar", QStringLiteral("Editar"), QStyle::SP_FileDialogDetailedView);
    BEditar->setEnabled(false);
    SBArquivo = pictureButton(panel, "SBArquivo", QStringLiteral("Gerar Arquivo"), QStyle::SP_DialogSaveButton);
    SBArquivo->setEnabled(false);
    SpeedButton3 = pictureButton(panel, "SpeedButton3", QStringLiteral("Fechar"), QStyle::SP_DialogCloseButton);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sbImprimir);
    buttons->addWidget(BEditar);
    buttons->addWidget(SBArquivo);
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton3);
    page->addLayout(buttons);

    resize(720, 640);
}

void TFrmIrradicao::onShow()
{
    FormShow();
}

void TFrmIrradicao::FormShow()
{
    // Proofs and exports turn dates into text with this format.
    core::ShortDateFormat::set(QStringLiteral("dd/MM/yyyy"), QLatin1Char('/'));
    MeDataInicial->setDate(core::Clock::today());
    MeDataFinal->setDate(core::Clock::today());
    // The three lists are read side by side, off the screen's thread.
    ++batch_;
    for (fb::Dataset* list : {dataModule_->Q_Clientes, dataModule_->Q_Dispositivo, dataModule_->Q_Break}) {
        list->close();
        read(list);
    }
}

void TFrmIrradicao::RBNotIrradiadosClick()
{
    dataModule_->Q_ComClientes->close();
    dataModule_->Q_ComBreak->close();
    DBGridClientes->setDataSource(dataModule_->DS_ComClientes);
    LBBreak->setListSource(dataModule_->DS_ComBreak, QStringLiteral("IRR_BREAK"));
    ++batch_;
    read(dataModule_->Q_ComBreak);
    read(dataModule_->Q_ComClientes);
    listsChanged();
}

void TFrmIrradicao::rbIrradiadosClick()
{
    dataModule_->Q_Clientes->close();
    dataModule_->Q_Break->close();
    DBGridClientes->setDataSource(dataModule_->DS_Clientes);
    LBBreak->setListSource(dataModule_->DS_Break, QStringLiteral("IRR_BREAK"));
    ++batch_;
    read(dataModule_->Q_Break);
    read(dataModule_->Q_Clientes);
    listsChanged();
}

void TFrmIrradicao::cbBlocoClick()
{
    gbBloco->setEnabled(!gbBloco->isEnabled());
}

void TFrmIrradicao::cbClienteClick()
{
    gbCliente->setEnabled(!gbCliente->isEnabled());
    SBArquivo->setEnabled(!SBArquivo->isEnabled());
}

int TFrmIrradicao::localizarIndex() const
{
    return localizar_->checkedId();
}

void TFrmIrradicao::RGLocalizarClick()
{
    const bool byContract = localizarIndex() == 0;
    PContrato->setVisible(byContract);
    PDispositivo->setEnabled(!byContract);
    BEditar->setEnabled(!byContract);
}

void TFrmIrradicao::MEBuscarClienteChange()
{
    // A newer text's search stops the one it supersedes.
    batchOf_.insert(localizarIndex() == 0 ? dataModule_->Q_Clientes : dataModule_->Q_Dispositivo, ++batch_);
    dataModule_->search(localizarIndex() == 0 ? TDM_Irradiacao::FindBy::Contract : TDM_Irradiacao::FindBy::Device,
                        MEBuscarCliente->text());
}

void TFrmIrradicao::read(fb::Dataset* list)
{
    batchOf_.insert(list, batch_);
    dataModule_->readList(list);
}

void TFrmIrradicao::drawBlackCell(QStyleOptionViewItem& option, const std::function<void()>& drawDefault)
{
    option.palette.setColor(QPalette::Text, Qt::black);
    option.palette.setColor(QPalette::HighlightedText, Qt::black);
    drawDefault();
}

void TFrmIrradicao::DBGridClientesDrawColumnCell(QPainter*, QStyleOptionViewItem& option, const QModelIndex&,
                                                 const std::function<void()>& drawDefault)
{
    drawBlackCell(option, drawDefault);
}

void TFrmIrradicao::DBGridDispositivoDrawColumnCell(QPainter*, QStyleOptionViewItem& option, const QModelIndex&,
                                                    const std::function<void()>& drawDefault)
{
    drawBlackCell(option, drawDefault);
}

void TFrmIrradicao::BEditarClick()
{
    afterRead({dataModule_->Q_Dispositivo, dataModule_->Q_Break}, [this] {
        dataModule_->openDeviceContracts(ui::CurrentValue::bytes(dataModule_->Q_Dispositivo, "IRR_NOMEDISPOSITIVO"));
        auto* editor = new TFrmEditaIrradiacao(dataModule_, this);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->exec();
    });
}

void TFrmIrradicao::SpeedButton3Click()
{
    close();
}

void TFrmIrradicao::sbImprimirClick()
{
    afterRead(selectionLists(), [this] { airing::ProofPrinter(*dataModule_, db::ProgramFolder::path(), this).run(selection()); });
}

void TFrmIrradicao::SBArquivoClick()
{
    afterRead(selectionLists(), [this] { airing::ProofExporter(*dataModule_, this).run(selection()); });
}

QList<fb::Dataset*> TFrmIrradicao::selectionLists() const
{
    const bool aired = rbIrradiados->isChecked();
    return {aired ? dataModule_->Q_Break : dataModule_->Q_ComBreak,
            aired ? dataModule_->Q_Clientes : dataModule_->Q_ComClientes, dataModule_->Q_Dispositivo};
}

bool TFrmIrradicao::reading(const QList<fb::Dataset*>& lists) const
{
    for (const fb::Dataset* list : lists)
        if (dataModule_->isReading(list))
            return true;
    return false;
}

void TFrmIrradicao::afterRead(const QList<fb::Dataset*>& lists, std::function<void()> action)
{
    if (!reading(lists)) {
        action();
        return;
    }
    // The action waits for the rows the lists are being read for, not the
    // rows they showed before; the newest action pressed is the one done.
    if (!waitingAction_)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    waitingLists_ = lists;
    waitingAction_ = std::move(action);
}

void TFrmIrradicao::listsChanged()
{
    for (ui::DataGridView* grid : {DBGridClientes, DBGridDispositivo}) {
        fb::DataSource* source = grid->dataSource();
        const bool busy = source && dataModule_->isReading(source->dataset());
        if (busy)
            grid->viewport()->setCursor(Qt::BusyCursor);
        else
            grid->viewport()->unsetCursor();
    }
    fb::DataSource* blocks = LBBreak->listSource();
    const bool blocksBusy = blocks && dataModule_->isReading(blocks->dataset());
    if (blocksBusy)
        LBBreak->viewport()->setCursor(Qt::BusyCursor);
    else
        LBBreak->viewport()->unsetCursor();
    readingLine_->setVisible(reading(selectionLists()));

    if (waitingAction_ && !reading(waitingLists_)) {
        std::function<void()> action = std::move(waitingAction_);
        waitingAction_ = nullptr;
        waitingLists_.clear();
        QApplication::restoreOverrideCursor();
        ui::Application::guard(action);
    }
}

airing::ProofSelection TFrmIrradicao::selection() const
{
    airing::ProofSelection chosen;
    chosen.aired = rbIrradiados->isChecked();
    chosen.start = MeDataInicial->date();
    chosen.end = MeDataFinal->date();
    chosen.byBlock = cbBloco->isChecked();
    chosen.byClient = cbCliente->isChecked();
    chosen.findBy = localizarIndex() == 1 ? airing::ProofSelection::FindBy::Device
                                          : airing::ProofSelection::FindBy::Contract;
    fb::Dataset* blocks = chosen.aired ? dataModule_->Q_Break : dataModule_->Q_ComBreak;
    fb::Dataset* contracts = chosen.aired ? dataModule_->Q_Clientes : dataModule_->Q_ComClientes;
    chosen.block = ui::CurrentValue::bytes(blocks, "IRR_BREAK");
    chosen.contract = ui::CurrentValue::bytes(contracts, "IRR_CONTRATO");
    chosen.client = ui::CurrentValue::bytes(contracts, "IRR_CLIENTE");
    chosen.device = ui::CurrentValue::bytes(dataModule_->Q_Dispositivo, "IRR_NOMEDISPOSITIVO");
    return chosen;
}
