#include "AiringFixture.h"
#include "support/IsqlParity.h"
#include "support/NamedCase.h"
#include "support/XServer.h"

#include "airing/TDM_Irradiacao.h"
#include "airing/TFrmIrradicao.h"
#include "db/TDMBanco.h"
#include "core/Ansi.h"
#include "core/ShortDateFormat.h"
#include "fb/Dataset.h"
#include "ui/DataGridView.h"
#include "ui/DataLookupList.h"
#include "ui/DatePicker.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

namespace {

using airing_testing::AiringFixture;
using testing_support::CaseName;
using testing_support::NamedCase;

const QStringList allClients = {"C:\\DISCOS", "D'ÁVILA 50% OFF", "Farmácia São João", "Padaria Pão Dourado",
                                "Padaria Pão Dourado Ltda"};
const QStringList allDevices = {"A\\B DISCOS",        "CHAMADA FIM DE ANO", "FARMÁCIA 15S", "PAO DOURADO 30S",
                                "PREFEITURA VACINA", "PROMO 50% D'AVILA",  "SEM CONTRATO"};
const QStringList allBlocks = {"07:30", "08:00", "09:00", "10:00", "11:00", "12:00"};

void clickIndicator(QAbstractButton* button)
{
    // Near the left edge: on the indicator of a check box or radio button.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

QRadioButton* item(TFrmIrradicao* window, int index)
{
    return window->RGLocalizar->findChildren<QRadioButton*>().at(index);
}

class SearchWindow : public AiringFixture {
protected:
    // The lists once read: what a user sees when the reading line is gone.
    QStringList clients() const
    {
        waitForLists();
        return column(window->DBGridClientes, 1);
    }
    QStringList contracts() const
    {
        waitForLists();
        return column(window->DBGridClientes, 0);
    }
    QStringList devices() const
    {
        waitForLists();
        return column(window->DBGridDispositivo, 0);
    }
    // A click, and the lists it reads are read.
    void click(QAbstractButton* button) const
    {
        clickIndicator(button);
        waitForLists();
    }
    void tickCliente() { click(window->cbCliente); }
    void chooseMaterial() { click(item(window.get(), 1)); }
    void chooseContrato() { click(item(window.get(), 0)); }
    void type(const QString& text)
    {
        window->MEBuscarCliente->setFocus();
        // One key press per character, accented letters included.
        for (QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, window->MEBuscarCliente, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
    }
    void clearSearch()
    {
        window->MEBuscarCliente->setFocus();
        window->MEBuscarCliente->selectAll();
        QTest::keyClick(window->MEBuscarCliente, Qt::Key_Backspace);
    }
};

TEST_F(SearchWindow, OpensInAiredModeWithTheThreeListsFilled)
{
    openWindow();
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Pesquisa de Comerciais (Comprovante de Irradiação) - (Não irradiados)."));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->rbIrradiados->isChecked());
    EXPECT_FALSE(window->RBNotIrradiados->isChecked());
    EXPECT_EQ(window->MeDataInicial->date(), QDate(2025, 3, 4));
    EXPECT_EQ(window->MeDataFinal->date(), QDate(2025, 3, 4));
    EXPECT_TRUE(window->MeDataInicial->calendarPopup());
    EXPECT_FALSE(window->cbBloco->isChecked());
    EXPECT_FALSE(window->cbCliente->isChecked());
    EXPECT_FALSE(window->gbBloco->isEnabled());
    EXPECT_FALSE(window->gbCliente->isEnabled());
    EXPECT_FALSE(window->LBBreak->isEnabled());
    EXPECT_FALSE(window->MEBuscarCliente->isEnabled());
    EXPECT_EQ(window->localizarIndex(), 0);
    EXPECT_EQ(item(window.get(), 0)->text(), QStringLiteral("Contrato"));
    EXPECT_EQ(item(window.get(), 1)->text(), QStringLiteral("Material"));
    EXPECT_EQ(window->RGLocalizar->title(), QStringLiteral("Localizar por: "));
    EXPECT_TRUE(window->PContrato->isVisible());
    EXPECT_TRUE(window->PDispositivo->isVisible());
    EXPECT_EQ(window->PContrato->geometry(), window->PDispositivo->geometry()); // lying exactly under it
    EXPECT_TRUE(window->sbImprimir->isEnabled());
    EXPECT_FALSE(window->BEditar->isEnabled());
    EXPECT_FALSE(window->SBArquivo->isEnabled());
    EXPECT_TRUE(window->SpeedButton3->isEnabled());
    EXPECT_EQ(window->sbImprimir->text(), QStringLiteral("Visualizar"));
    EXPECT_EQ(window->BEditar->text(), QStringLiteral("Editar"));
    EXPECT_EQ(window->SBArquivo->text(), QStringLiteral("Gerar Arquivo"));
    EXPECT_EQ(window->SpeedButton3->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(window->sbImprimir->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_FALSE(window->sbImprimir->icon().isNull());

    EXPECT_EQ(clients(), allClients);
    EXPECT_EQ(contracts(), (QStringList{"400", "300", "200", "100", "101"}));
    EXPECT_EQ(devices(), allDevices);
    EXPECT_EQ(lookupEntries(window->LBBreak), allBlocks);
    EXPECT_FALSE(dataModule->Q_ComClientes->isOpen());
    EXPECT_FALSE(dataModule->Q_ComBreak->isOpen());
    EXPECT_EQ(window->DBGridClientes->dataSource(), dataModule->DS_Clientes);
    EXPECT_EQ(window->LBBreak->listSource(), dataModule->DS_Break);
    EXPECT_FALSE(window->LBBreak->keyValue().isValid()); // the first block is current, none highlighted
    EXPECT_EQ(core::ShortDateFormat::format(), QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
}

TEST_F(SearchWindow, GridsShowBoldTextAndCentredTitles)
{
    openWindow();
    for (ui::DataGridView* grid : {window->DBGridClientes, window->DBGridDispositivo}) {
        EXPECT_TRUE(grid->font().bold());
        EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                  Qt::AlignCenter);
    }
    EXPECT_EQ(window->DBGridClientes->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Contrato"));
    EXPECT_EQ(window->DBGridClientes->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Cliente"));
    EXPECT_EQ(window->DBGridDispositivo->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Nome do Dispositivo"));
    // Black text everywhere, also on the highlighted row.
    QStyleOptionViewItem option;
    option.palette.setColor(QPalette::HighlightedText, Qt::white);
    bool drawn = false;
    window->DBGridClientesDrawColumnCell(nullptr, option, {}, [&] { drawn = true; });
    EXPECT_TRUE(drawn);
    EXPECT_EQ(option.palette.color(QPalette::HighlightedText), QColor(Qt::black));
    EXPECT_EQ(option.palette.color(QPalette::Text), QColor(Qt::black));
    EXPECT_TRUE(window->LBBreak->font().bold());
    // Navy while the block filter is on; greyed like any disabled control while it is off.
    EXPECT_EQ(window->LBBreak->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 128));
    EXPECT_NE(window->LBBreak->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 128));
}

TEST_F(SearchWindow, ModeSwitchesReadTheListsAgainAndRebindGridAndBlockList)
{
    openWindow();
    click(window->RBNotIrradiados);
    EXPECT_TRUE(window->RBNotIrradiados->isChecked());
    EXPECT_EQ(window->DBGridClientes->dataSource(), dataModule->DS_ComClientes);
    EXPECT_EQ(window->LBBreak->listSource(), dataModule->DS_ComBreak);
    EXPECT_EQ(clients(), (QStringList{"Loja Agendada", "Ótica Visão"}));
    EXPECT_EQ(lookupEntries(window->LBBreak), (QStringList{"06:30", "07:15"}));
    EXPECT_EQ(devices(), allDevices); // not switched
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Pesquisa de Comerciais (Comprovante de Irradiação) - (Não irradiados)."));

    // New rows show after the next switch reads the lists again.
    addAiring({20, "500", "Nova Loja", "13:00", "N.WAV", "NOVA", "2025-03-04", "13:00:00"});
    click(window->rbIrradiados);
    EXPECT_EQ(window->DBGridClientes->dataSource(), dataModule->DS_Clientes);
    EXPECT_EQ(window->LBBreak->listSource(), dataModule->DS_Break);
    EXPECT_EQ(clients(), (QStringList{"C:\\DISCOS", "D'ÁVILA 50% OFF", "Farmácia São João", "Nova Loja",
                                      "Padaria Pão Dourado", "Padaria Pão Dourado Ltda"}));
    EXPECT_EQ(lookupEntries(window->LBBreak), (QStringList{"07:30", "08:00", "09:00", "10:00", "11:00", "12:00",
                                                           "13:00"}));
    EXPECT_EQ(devices(), allDevices); // the device list is not read again

    // Clicking the selected one does nothing.
    dataModule->Q_Clientes->moveTo(2);
    click(window->rbIrradiados);
    EXPECT_EQ(dataModule->Q_Clientes->currentRow(), 2);
    EXPECT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
}

TEST_F(SearchWindow, CheckBoxesFlipTheirGroupsAndGerarArquivo)
{
    openWindow();
    click(window->cbBloco);
    EXPECT_TRUE(window->gbBloco->isEnabled());
    EXPECT_TRUE(window->LBBreak->isEnabled());
    EXPECT_FALSE(window->gbCliente->isEnabled());
    EXPECT_FALSE(window->SBArquivo->isEnabled());
    click(window->cbCliente);
    EXPECT_TRUE(window->gbCliente->isEnabled());
    EXPECT_TRUE(window->SBArquivo->isEnabled());
    EXPECT_TRUE(window->MEBuscarCliente->isEnabled());
    EXPECT_TRUE(window->DBGridClientes->isEnabled());
    click(window->cbBloco);
    EXPECT_FALSE(window->gbBloco->isEnabled());
    EXPECT_TRUE(window->gbCliente->isEnabled());
    click(window->cbCliente);
    EXPECT_FALSE(window->gbCliente->isEnabled());
    EXPECT_FALSE(window->SBArquivo->isEnabled());
    EXPECT_FALSE(window->BEditar->isEnabled());
    // Contents stay visible while disabled.
    EXPECT_EQ(clients(), allClients);
}

TEST_F(SearchWindow, LocalizarPorSwapsThePanelsAndEditar)
{
    openWindow();
    tickCliente();
    chooseMaterial();
    EXPECT_EQ(window->localizarIndex(), 1);
    EXPECT_FALSE(window->PContrato->isVisible());
    EXPECT_TRUE(window->PDispositivo->isVisible());
    EXPECT_TRUE(window->BEditar->isEnabled());
    // Editar lies outside the contract group: it stays usable.
    tickCliente();
    EXPECT_FALSE(window->gbCliente->isEnabled());
    EXPECT_TRUE(window->BEditar->isEnabled());
    tickCliente();
    chooseContrato();
    EXPECT_TRUE(window->PContrato->isVisible());
    EXPECT_FALSE(window->BEditar->isEnabled());
    EXPECT_EQ(clients(), allClients); // the choice does not search
}

TEST_F(SearchWindow, PickingABlockMovesTheBlockQuery)
{
    openWindow();
    click(window->cbBloco);
    EXPECT_EQ(window->selection().block, QByteArray("07:30")); // first entry without a pick
    window->LBBreak->setFocus();
    QTest::keyClick(window->LBBreak, Qt::Key_Down); // from the entry in view to the next one
    EXPECT_EQ(dataModule->Q_Break->currentRow(), 1);
    EXPECT_EQ(window->LBBreak->keyValue().toByteArray(), QByteArray("08:00"));
    const QRect second = window->LBBreak->visualRect(window->LBBreak->model()->index(1, 0));
    EXPECT_TRUE(window->LBBreak->viewport()->rect().intersects(second)); // the picked entry is the one in view
    EXPECT_EQ(window->selection().block, QByteArray("08:00"));
}

TEST_F(SearchWindow, ClickingAGridRowSelectsThatContract)
{
    openWindow();
    tickCliente();
    ui::DataGridView* grid = window->DBGridClientes;
    const QRect third = grid->visualRect(grid->model()->index(2, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(dataModule->Q_Clientes->currentRow(), 2);
    airing::ProofSelection chosen = window->selection();
    EXPECT_EQ(chosen.contract, QByteArray("200"));
    EXPECT_EQ(chosen.client, airing_testing::ansi("Farmácia São João"));
    EXPECT_TRUE(chosen.aired);
    EXPECT_TRUE(chosen.byClient);
    EXPECT_FALSE(chosen.byBlock);
    EXPECT_EQ(chosen.findBy, airing::ProofSelection::FindBy::Contract);
    EXPECT_EQ(chosen.start, QDate(2025, 3, 4));
    // The grid follows the dataset the other way too.
    dataModule->Q_Clientes->moveTo(4);
    EXPECT_EQ(grid->currentIndex().row(), 4);
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(4, {}));
}

TEST_F(SearchWindow, SelectionReadsTheNotAiredListsInThatMode)
{
    openWindow();
    click(window->RBNotIrradiados);
    click(window->cbBloco);
    dataModule->Q_ComClientes->moveTo(1);
    dataModule->Q_ComBreak->moveTo(1);
    dataModule->Q_Dispositivo->moveTo(3);
    airing::ProofSelection chosen = window->selection();
    EXPECT_FALSE(chosen.aired);
    EXPECT_TRUE(chosen.byBlock);
    EXPECT_EQ(chosen.contract, QByteArray("901"));
    EXPECT_EQ(chosen.client, airing_testing::ansi("Ótica Visão"));
    EXPECT_EQ(chosen.block, QByteArray("07:15"));
    EXPECT_EQ(chosen.device, QByteArray("PAO DOURADO 30S"));
}

// --- the search box --------------------------------------------------------

struct SearchCase : NamedCase {
    int findBy; // 0 Contrato, 1 Material
    const char* typed;
    const char* shown; // the box after typing (upper case)
    QStringList expected;
};

class SearchText : public SearchWindow, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchText, ListsWhatMatches)
{
    const SearchCase& c = GetParam();
    openWindow();
    tickCliente();
    if (c.findBy == 1)
        chooseMaterial();
    type(QString::fromUtf8(c.typed));
    EXPECT_EQ(window->MEBuscarCliente->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(c.findBy == 0 ? clients() : devices(), c.expected);
    EXPECT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
    // The pattern is a parameter: the statement never holds the text.
    fb::Dataset* list = c.findBy == 0 ? dataModule->Q_Clientes : dataModule->Q_Dispositivo;
    EXPECT_EQ(list->sql(), c.findBy == 0 ? TDM_Irradiacao::contractSearchSql : TDM_Irradiacao::deviceSearchSql);
}

INSTANTIATE_TEST_SUITE_P(
    Search, SearchText,
    ::testing::Values(
        SearchCase{"LowerCaseIsEnteredUpper", 0, "pão", "PÃO", {"Padaria Pão Dourado", "Padaria Pão Dourado Ltda"}},
        SearchCase{"AccentedLettersMatchEitherCase", 0, "joão", "JOÃO", {"Farmácia São João"}},
        SearchCase{"UnderscoreIsAWildcard", 0, "S_O", "S_O", {"C:\\DISCOS", "Farmácia São João"}},
        SearchCase{"PercentIsAWildcard", 0, "0%O", "0%O", {"D'ÁVILA 50% OFF"}},
        SearchCase{"QuoteIsAnOrdinaryCharacter", 0, "d'á", "D'Á", {"D'ÁVILA 50% OFF"}},
        SearchCase{"BackslashIsAnOrdinaryCharacter", 0, "c:\\", "C:\\", {"C:\\DISCOS"}},
        SearchCase{"NothingMatches", 0, "xyz", "XYZ", {}},
        SearchCase{"DeviceName", 1, "dourado", "DOURADO", {"PAO DOURADO 30S"}},
        SearchCase{"DeviceNameWithQuote", 1, "'", "'", {"PROMO 50% D'AVILA"}},
        SearchCase{"DeviceNameWildcard", 1, "1_S", "1_S", {"FARMÁCIA 15S"}}),
    CaseName());

TEST_F(SearchWindow, ClearingTheTextListsAllContractsAgain)
{
    openWindow();
    tickCliente();
    type("FARM");
    EXPECT_EQ(clients(), QStringList{"Farmácia São João"});
    clearSearch();
    EXPECT_EQ(window->MEBuscarCliente->text(), QString());
    EXPECT_EQ(clients(), allClients);
}

TEST_F(SearchWindow, ClearedDeviceSearchKeepsOnlyDevicesWithAContract)
{
    openWindow();
    tickCliente();
    chooseMaterial();
    type("X");
    clearSearch();
    EXPECT_EQ(devices(), (QStringList{"A\\B DISCOS", "FARMÁCIA 15S", "PAO DOURADO 30S", "PROMO 50% D'AVILA"}));
}

TEST_F(SearchWindow, ContractSearchInNotAiredModeShowsOnSwitchingBack)
{
    openWindow();
    tickCliente();
    click(window->RBNotIrradiados);
    type("PADARIA");
    EXPECT_EQ(clients(), (QStringList{"Loja Agendada", "Ótica Visão"}));
    click(window->rbIrradiados);
    EXPECT_EQ(clients(), (QStringList{"Padaria Pão Dourado", "Padaria Pão Dourado Ltda"}));
    EXPECT_EQ(dataModule->Q_Clientes->sql(), TDM_Irradiacao::contractSearchSql);
    // And once more through a round trip of both switches.
    click(window->RBNotIrradiados);
    click(window->rbIrradiados);
    EXPECT_EQ(clients(), (QStringList{"Padaria Pão Dourado", "Padaria Pão Dourado Ltda"}));
}

TEST_F(SearchWindow, DeviceSearchWorksInNotAiredMode)
{
    openWindow();
    tickCliente();
    click(window->RBNotIrradiados);
    chooseMaterial();
    type("DISCOS");
    EXPECT_EQ(devices(), QStringList{"A\\B DISCOS"});
}

TEST_F(SearchWindow, PastedControlCharactersAndLongTextsAreLiteral)
{
    openWindow();
    tickCliente();
    window->MEBuscarCliente->setFocus();
    window->MEBuscarCliente->insert(QString::fromUtf8("PADARIA\x01\t\r\n"));
    EXPECT_EQ(clients(), QStringList{});
    window->MEBuscarCliente->setText(QString(5000, QLatin1Char('A')));
    EXPECT_EQ(clients(), QStringList{});
    window->MEBuscarCliente->setText(QStringLiteral("中文 PÃO"));
    EXPECT_EQ(clients(), QStringList{});
    window->MEBuscarCliente->setText(QStringLiteral("PÃO"));
    EXPECT_EQ(clients(), (QStringList{"Padaria Pão Dourado", "Padaria Pão Dourado Ltda"}));
    EXPECT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
}

TEST_F(SearchWindow, ABurstOfWaitingKeystrokesEndsOnTheFinalText)
{
    openWindow();
    tickCliente();
    window->MEBuscarCliente->setFocus();
    int answered = 0; // database answers handed to the contract list
    QObject::connect(dataModule.get(), &TDM_Irradiacao::listRead, [&](fb::Dataset* list) {
        answered += list == dataModule->Q_Clientes;
    });
    // Keys waiting in the queue, as when typed faster than the queries run.
    for (QChar letter : QStringLiteral("farmácia")) {
        QCoreApplication::postEvent(window->MEBuscarCliente,
                                    new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter)));
        QCoreApplication::postEvent(window->MEBuscarCliente,
                                    new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter)));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(window->MEBuscarCliente->text(), QStringLiteral("FARMÁCIA"));
    EXPECT_EQ(clients(), QStringList{"Farmácia São João"});
    EXPECT_EQ(answered, 1); // the texts superseded were never answered
}

TEST_F(SearchWindow, ADatabaseGoneWhileOpenIsToldAndTheWindowGoesOn)
{
    openWindow();
    tickCliente();
    // The schedule table is dropped under the open window, whose connection
    // module still holds its attachment: the not-aired lists cannot be read.
    banco.get();
    audio->execute("DROP TABLE TB_COMERCIAL");
    click(window->RBNotIrradiados);
    ASSERT_EQ(answers->boxes().size(), 1);
    EXPECT_EQ(answers->boxes().first().icon, ui::MessageBox::Icon::Error);
    EXPECT_TRUE(answers->texts().first().contains("TB_COMERCIAL")) << answers->texts().first().toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(dataModule->Q_ComClientes->isOpen());
    click(window->rbIrradiados);
    EXPECT_EQ(clients(), allClients);
}

TEST_F(SearchWindow, UnreachableDatabaseOpensTheWindowWithEmptyLists)
{
    folder.writeIni("BaseAudio.ini", folder.file("nao-existe/audio.fdb").toLocal8Bit());
    openWindow();
    ASSERT_GE(answers->boxes().size(), 2);
    EXPECT_EQ(answers->texts().first(), QStringLiteral("Não foi possível conectar com a Base de dados"));
    EXPECT_EQ(answers->boxes().first().icon, ui::MessageBox::Icon::None);
    EXPECT_EQ(answers->boxes().at(1).icon, ui::MessageBox::Icon::Error); // the first list query's failure
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(clients(), QStringList{});
    EXPECT_EQ(devices(), QStringList{});
    EXPECT_EQ(lookupEntries(window->LBBreak), QStringList{});
    EXPECT_EQ(window->MeDataInicial->date(), QDate(2025, 3, 4));
    const airing::ProofSelection chosen = window->selection();
    EXPECT_TRUE(chosen.contract.isEmpty());
    EXPECT_TRUE(chosen.device.isEmpty());
}

TEST_F(SearchWindow, FecharEndsTheRun)
{
    openWindow();
    QTest::mouseClick(window->SpeedButton3, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

// --- the device-name grid under the contract panel -------------------------

TEST_F(SearchWindow, TheCoveredDeviceGridTakesNoFocusAndNoKeys)
{
    openWindow();
    tickCliente();
    window->MEBuscarCliente->setFocus();
    QTest::keyClick(window->MEBuscarCliente, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), window->DBGridDispositivo);
    QTest::keyClick(window->DBGridDispositivo, Qt::Key_Down);
    QTest::keyClick(window->DBGridDispositivo, Qt::Key_Down);
    window->DBGridDispositivo->setFocus();
    EXPECT_NE(QApplication::focusWidget(), window->DBGridDispositivo);
    EXPECT_EQ(dataModule->Q_Dispositivo->currentRow(), 0);
    EXPECT_EQ(window->selection().device, QByteArray("A\\B DISCOS")); // what "Material" and the proofs would read

    // Uncovered, it takes both.
    chooseMaterial();
    window->MEBuscarCliente->setFocus();
    QTest::keyClick(window->MEBuscarCliente, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->DBGridDispositivo);
    QTest::keyClick(window->DBGridDispositivo, Qt::Key_Down);
    EXPECT_EQ(dataModule->Q_Dispositivo->currentRow(), 1);
    // Covered again.
    chooseContrato();
    EXPECT_NE(QApplication::focusWidget(), window->DBGridDispositivo);
}

// --- the search service of the data module, against isql-fb ---------------

struct ServiceCase : NamedCase {
    TDM_Irradiacao::FindBy by;
    const char* text;
    QStringList expected; // the searched column, decoded
};

// The rows isql-fb prints with SET LIST ON, values joined with "|".
QList<QByteArray> isqlRows(const QByteArray& output, int columns)
{
    QList<QByteArray> values;
    for (const QByteArray& line : output.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype gap = line.indexOf(' ');
        qsizetype start = gap;
        while (start >= 0 && start < line.size() && line[start] == ' ')
            ++start;
        values << (gap < 0 ? QByteArray() : line.mid(start));
    }
    QList<QByteArray> rows;
    for (qsizetype i = 0; i + columns <= values.size(); i += columns)
        rows << values.mid(i, columns).join('|');
    return rows;
}

class SearchService : public AiringFixture, public ::testing::WithParamInterface<ServiceCase> {};

TEST_P(SearchService, ListsWhatIsqlListsForTheSameStatement)
{
    const ServiceCase& c = GetParam();
    const bool byContract = c.by == TDM_Irradiacao::FindBy::Contract;
    const QStringList& lines = byContract ? TDM_Irradiacao::contractSearchSql : TDM_Irradiacao::deviceSearchSql;
    const QString text = QString::fromUtf8(c.text);

    // isql-fb first, while no connection of this process holds the file.
    QByteArray literal = TDM_Irradiacao::searchPattern(text);
    literal.replace('\'', "''");
    QByteArray statement = lines.join('\n').toLatin1();
    ASSERT_TRUE(statement.contains(":PADRAO"));
    statement.replace(":PADRAO", "'" + literal + "'");
    folder.write("search.sql", "CONNECT '" + audio->location() + "' USER 'SYSDBA';\nSET LIST ON;\n" + statement +
                                   ";\n");
    const testing_support::IsqlRun isql = testing_support::runIsqlScript(folder.file("search.sql"));
    ASSERT_TRUE(isql.finished && isql.exitCode == 0) << isql.errors.toStdString();
    const int columns = byContract ? 2 : 1;
    const QList<QByteArray> theirs = isqlRows(isql.output, columns);

    banco = std::make_unique<TDMBanco>();
    dataModule = std::make_unique<TDM_Irradiacao>(*banco);
    fb::Dataset* list = dataModule->search(c.by, text);
    EXPECT_EQ(list, byContract ? dataModule->Q_Clientes : dataModule->Q_Dispositivo);
    EXPECT_EQ(list->sql(), lines);
    EXPECT_EQ(list->param(QStringLiteral("PADRAO")).toByteArray(), '%' + core::Ansi::encode(text) + '%');
    waitForLists();
    ASSERT_TRUE(list->isOpen());
    QList<QByteArray> ours;
    QStringList searched;
    for (int row = 0; row < list->fetchedRows(); ++row) {
        QByteArrayList values;
        for (int field = 0; field < list->fieldCount(); ++field) {
            const QVariant value = list->valueAt(row, field);
            values << (value.isNull() ? QByteArray("<null>") : value.toByteArray());
        }
        ours << values.join('|');
        searched << core::Ansi::decode(values.last());
    }
    EXPECT_EQ(ours, theirs);
    EXPECT_EQ(searched, c.expected);
    EXPECT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
}

using FindBy = TDM_Irradiacao::FindBy;

INSTANTIATE_TEST_SUITE_P(
    Search, SearchService,
    ::testing::Values(
        ServiceCase{"AccentedText", FindBy::Contract, "PÃO", {"Padaria Pão Dourado", "Padaria Pão Dourado Ltda"}},
        ServiceCase{"AccentedLetterOfEitherCase", FindBy::Contract, "JOÃO", {"Farmácia São João"}},
        ServiceCase{"LowerCaseTextIsTakenAsItIs", FindBy::Contract, "pão", {}},
        ServiceCase{"UnderscoreIsAWildcard", FindBy::Contract, "S_O", {"C:\\DISCOS", "Farmácia São João"}},
        ServiceCase{"PercentIsAWildcard", FindBy::Contract, "0%O", {"D'ÁVILA 50% OFF"}},
        ServiceCase{"QuoteIsAnOrdinaryCharacter", FindBy::Contract, "D'Á", {"D'ÁVILA 50% OFF"}},
        ServiceCase{"BackslashIsAnOrdinaryCharacter", FindBy::Contract, "C:\\", {"C:\\DISCOS"}},
        ServiceCase{"NothingMatches", FindBy::Contract, "XYZ", {}},
        ServiceCase{"EmptyTextListsEveryRealContract", FindBy::Contract, "", allClients},
        ServiceCase{"ContractZeroIsLeftOut", FindBy::Contract, "PREFEITURA", {}},
        ServiceCase{"BlankContractIsLeftOut", FindBy::Contract, "RÁDIO", {}},
        ServiceCase{"NullContractIsLeftOut", FindBy::Contract, "SEM CONTRATO", {}},
        ServiceCase{"DeviceName", FindBy::Device, "DOURADO", {"PAO DOURADO 30S"}},
        ServiceCase{"DeviceNameWithQuote", FindBy::Device, "'", {"PROMO 50% D'AVILA"}},
        ServiceCase{"DeviceNameWildcard", FindBy::Device, "1_S", {"FARMÁCIA 15S"}},
        ServiceCase{"DeviceNameAccent", FindBy::Device, "FARMÁ", {"FARMÁCIA 15S"}},
        ServiceCase{"EmptyTextListsDevicesWithAContract", FindBy::Device, "",
                    {"A\\B DISCOS", "FARMÁCIA 15S", "PAO DOURADO 30S", "PROMO 50% D'AVILA"}},
        ServiceCase{"DeviceOfContractZeroIsLeftOut", FindBy::Device, "VACINA", {}}),
    CaseName());

// --- lists read off the screen's thread ------------------------------------

TEST_F(SearchWindow, AListShownAtOnceGivesWayToTheDatabasesAnswer)
{
    openWindow();
    tickCliente();
    chooseMaterial();
    window->MEBuscarCliente->setFocus();
    QTest::keyClick(window->MEBuscarCliente, Qt::Key_O);
    // At once, from the device names read on opening, also those logged
    // without a contract; the database's answer is still to come.
    EXPECT_TRUE(dataModule->isReading(dataModule->Q_Dispositivo));
    EXPECT_EQ(column(window->DBGridDispositivo, 0),
              (QStringList{"A\\B DISCOS", "CHAMADA FIM DE ANO", "PAO DOURADO 30S", "PROMO 50% D'AVILA",
                           "SEM CONTRATO"}));
    // The database's answer, which keeps only device names with a contract.
    EXPECT_EQ(devices(), (QStringList{"A\\B DISCOS", "PAO DOURADO 30S", "PROMO 50% D'AVILA"}));
    EXPECT_FALSE(dataModule->isReading());

    // Contracts: the list shown at once is already the answer, and stays.
    chooseContrato();
    QTest::keyClick(window->MEBuscarCliente, Qt::Key_Backspace);
    type("PÃO");
    EXPECT_EQ(column(window->DBGridClientes, 1), (QStringList{"Padaria Pão Dourado", "Padaria Pão Dourado Ltda"}));
    dataModule->Q_Clientes->moveTo(1);
    EXPECT_EQ(clients(), (QStringList{"Padaria Pão Dourado", "Padaria Pão Dourado Ltda"}));
    EXPECT_EQ(dataModule->Q_Clientes->currentRow(), 1); // the row picked meanwhile stays picked
}

TEST_F(SearchWindow, WhileAListIsReadTheWindowPaintsTakesKeysAndShowsTheNewestSearch)
{
    holdLists();
    showWindow();
    ASSERT_TRUE(dataModule->isReading(dataModule->Q_Clientes)); // held by the other connection
    QProgressBar* line = window->findChild<QProgressBar*>(QStringLiteral("readingLine"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(window->DBGridClientes->viewport()->cursor().shape(), Qt::BusyCursor);
    // The block list reads neither client nor device name: it fills in meanwhile.
    QTRY_VERIFY(!dataModule->isReading(dataModule->Q_Break));
    EXPECT_EQ(lookupEntries(window->LBBreak), allBlocks);
    EXPECT_TRUE(dataModule->isReading(dataModule->Q_Clientes));

    // It repaints.
    int paints = 0;
    struct PaintCounter : QObject {
        int& count;
        explicit PaintCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } counter(paints);
    window->DBGridClientes->viewport()->installEventFilter(&counter);
    window->DBGridClientes->viewport()->update();
    QTRY_VERIFY(paints > 0);
    window->DBGridClientes->viewport()->removeEventFilter(&counter);

    // It takes keys and clicks; each keystroke's search supersedes the one before.
    int answered = 0;
    QObject::connect(dataModule.get(), &TDM_Irradiacao::listRead, [&](fb::Dataset* list) {
        answered += list == dataModule->Q_Clientes;
    });
    clickIndicator(window->cbCliente);
    EXPECT_TRUE(window->gbCliente->isEnabled());
    type("P");
    QCoreApplication::processEvents();
    type("A");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->MEBuscarCliente->text(), QStringLiteral("PA"));
    EXPECT_TRUE(dataModule->isReading(dataModule->Q_Clientes));
    EXPECT_EQ(answered, 0);

    releaseLists();
    EXPECT_EQ(clients(), (QStringList{"Padaria Pão Dourado", "Padaria Pão Dourado Ltda"}));
    EXPECT_EQ(answered, 1); // only the newest search's rows came back
    EXPECT_EQ(dataModule->Q_Clientes->param(QStringLiteral("PADRAO")).toByteArray(), QByteArray("%PA%"));
    EXPECT_FALSE(line->isVisible());
    EXPECT_NE(window->DBGridClientes->viewport()->cursor().shape(), Qt::BusyCursor);
    EXPECT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
}

TEST_F(SearchWindow, EditarWaitsForTheDeviceListBeingRead)
{
    holdLists();
    showWindow();
    clickIndicator(window->cbCliente);
    clickIndicator(item(window.get(), 1));
    ASSERT_TRUE(window->BEditar->isEnabled());
    type("PAO");
    ASSERT_TRUE(dataModule->isReading(dataModule->Q_Dispositivo));

    bool editorSeen = false;
    QByteArray deviceEdited;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            editorSeen = true;
            deviceEdited = dataModule->Q_Busca->param(QStringLiteral("NOMEDISPOSITIVO")).toByteArray();
            editor->reject();
        }
    });
    closer.start(10);
    QTest::mouseClick(window->BEditar, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(editorSeen); // waiting for the list, not acting on what it held before
    EXPECT_FALSE(dataModule->Q_Busca->isOpen());
    EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
              Qt::BusyCursor);

    releaseLists();
    QTRY_VERIFY_WITH_TIMEOUT(editorSeen, 60000);
    EXPECT_EQ(deviceEdited, QByteArray("PAO DOURADO 30S"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
}

// The real program: closing its window while a list is being read ends the
// run at once, the read stopped, with status 0.
class HeldRun : public AiringFixture {};

TEST_F(HeldRun, ClosingTheWindowWhileAListIsReadEndsTheRunWithStatusZero)
{
    makeListsWait(); // nothing releases them
    testing_support::XServer x;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DISPLAY", x.display());
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(folder.copyExecutable(), {"IRRADIACAO"});
    ASSERT_TRUE(program.waitForStarted());
    const unsigned long shown = x.waitForWindow(
        QStringLiteral("Pesquisa de Comerciais (Comprovante de Irradiação) - (Não irradiados)."), 30000);
    EXPECT_NE(shown, 0u) << program.readAllStandardError().toStdString();
    if (shown) {
        QThread::msleep(300); // the lists are being read
        EXPECT_EQ(program.state(), QProcess::Running);
        x.close(shown);
    }
    const bool ended = program.waitForFinished(30000);
    EXPECT_TRUE(ended) << "the held read keeps the run alive";
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

} // namespace
