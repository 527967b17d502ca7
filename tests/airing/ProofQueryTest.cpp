#include "ProofFixture.h"

#include "airing/ProofExporter.h"
#include "airing/ProofPrinter.h"
#include "airing/ProofQuery.h"
#include "airing/TDM_Irradiacao.h"
#include "fb/Dataset.h"
#include "core/ShortDateFormat.h"
#include "ui/Application.h"

#include "support/NamedCase.h"

#include <QFile>

#include <gtest/gtest.h>


using airing::ProofQuery;
using airing::ProofSelection;
using FindBy = airing::ProofSelection::FindBy;

namespace {

struct StatementCase : testing_support::NamedCase {
    bool aired;
    bool byBlock;
    bool byClient;
    FindBy findBy;
    ProofQuery::Use use;
    QStringList lines;
    QStringList parameters; // names beside DATAINICIAL and DATAFINAL
};

const QString irrSelect = QStringLiteral("Select * FROM TB_IRRADIACAO");
const QString irrWhere = QStringLiteral("Where IRR_DATA >= :DATAINICIAL AND IRR_DATA <= :DATAFINAL");
const QString irrOrder = QStringLiteral("ORDER BY IRR_DATA, IRR_HORA");
const QString irrBlock = QStringLiteral(" and IRR_BREAK = :BREAK");
const QString irrContract = QStringLiteral(" and IRR_CONTRATO =:Contrato and IRR_CLIENTE = :CLIENTE");
const QString irrDevice = QStringLiteral(" and IRR_NOMEDISPOSITIVO = :NomeDispositivo");
const QString comSelect = QStringLiteral("Select * FROM TB_COMERCIAL");
const QString comWhere = QStringLiteral("Where COM_DATA >= :DATAINICIAL AND COM_DATA <= :DATAFINAL");
const QString comOrder = QStringLiteral("ORDER BY COM_DATA, COM_BREAK");
const QString comBlock = QStringLiteral(" and COM_BREAK = :BREAK");
const QString comContract = QStringLiteral(" and COM_CONTRATO =:Contrato and COM_NOMECLIENTE = :CLIENTE");
const QString comDevice = QStringLiteral(" and COM_CLIENTE =:CLIENTE");

constexpr auto preview = ProofQuery::Use::Preview;
constexpr auto exportUse = ProofQuery::Use::Export;

const StatementCase statementCases[] = {
    {"AiredAll", true, false, false, FindBy::Contract, preview, {irrSelect, irrWhere, irrOrder}, {}},
    {"AiredMaterialIgnoredWithoutClient", true, false, false, FindBy::Device, preview, {irrSelect, irrWhere, irrOrder}, {}},
    {"AiredBlock", true, true, false, FindBy::Contract, preview, {irrSelect, irrWhere, irrBlock, irrOrder}, {"BREAK"}},
    {"AiredContract", true, false, true, FindBy::Contract, preview, {irrSelect, irrWhere, irrContract, irrOrder},
     {"CLIENTE", "Contrato"}},
    {"AiredDevice", true, false, true, FindBy::Device, preview, {irrSelect, irrWhere, irrDevice, irrOrder},
     {"NomeDispositivo"}},
    {"AiredBlockContract", true, true, true, FindBy::Contract, preview,
     {irrSelect, irrWhere, irrBlock, irrContract, irrOrder}, {"BREAK", "CLIENTE", "Contrato"}},
    {"AiredBlockDevice", true, true, true, FindBy::Device, preview, {irrSelect, irrWhere, irrBlock, irrDevice, irrOrder},
     {"BREAK", "NomeDispositivo"}},
    {"NotAiredAll", false, false, false, FindBy::Contract, preview, {comSelect, comWhere, comOrder}, {}},
    {"NotAiredBlock", false, true, false, FindBy::Device, preview, {comSelect, comWhere, comBlock, comOrder}, {"BREAK"}},
    {"NotAiredContract", false, false, true, FindBy::Contract, preview, {comSelect, comWhere, comContract, comOrder},
     {"CLIENTE", "Contrato"}},
    {"NotAiredDevice", false, false, true, FindBy::Device, preview, {comSelect, comWhere, comDevice, comOrder},
     {"CLIENTE"}},
    {"NotAiredBlockContract", false, true, true, FindBy::Contract, preview,
     {comSelect, comWhere, comBlock, comContract, comOrder}, {"BREAK", "CLIENTE", "Contrato"}},
    {"ExportContractNeverByBlock", true, true, true, FindBy::Contract, exportUse,
     {irrSelect, irrWhere, irrContract, irrOrder}, {"CLIENTE", "Contrato"}},
    {"ExportDeviceNeverByBlock", true, true, true, FindBy::Device, exportUse, {irrSelect, irrWhere, irrDevice, irrOrder},
     {"NomeDispositivo"}},
};

ProofSelection selectionOf(const StatementCase& c)
{
    ProofSelection selection;
    selection.aired = c.aired;
    selection.byBlock = c.byBlock;
    selection.byClient = c.byClient;
    selection.findBy = c.findBy;
    selection.start = QDate(2026, 12, 1);
    selection.end = QDate(2026, 12, 7);
    selection.block = "08:00";
    selection.contract = "1021";
    selection.client = "Padaria P\xe3o";
    selection.device = "PAO DOURADO";
    return selection;
}

class ProofStatement : public ::testing::TestWithParam<StatementCase> {};

TEST_P(ProofStatement, HasItsLinesAndParameters)
{
    const StatementCase& c = GetParam();
    const ProofQuery query = ProofQuery::compose(selectionOf(c), c.use);
    EXPECT_EQ(query.lines, c.lines);
    QStringList expected = c.parameters;
    expected << QStringLiteral("DATAFINAL") << QStringLiteral("DATAINICIAL");
    expected.sort();
    QStringList names = query.parameters.keys();
    names.sort();
    EXPECT_EQ(names, expected);
    const auto& p = query.parameters;
    EXPECT_EQ(p.value(QStringLiteral("DATAINICIAL")).toDateTime(), QDateTime(QDate(2026, 12, 1), QTime(0, 0, 0)));
    EXPECT_EQ(p.value(QStringLiteral("DATAFINAL")).toDateTime(), QDateTime(QDate(2026, 12, 7), QTime(23, 59, 59)));
    if (p.contains(QStringLiteral("BREAK"))) {
        EXPECT_EQ(p.value(QStringLiteral("BREAK")).toByteArray(), QByteArray("08:00"));
    }
    if (p.contains(QStringLiteral("Contrato"))) {
        EXPECT_EQ(p.value(QStringLiteral("Contrato")).toByteArray(), QByteArray("1021"));
        EXPECT_EQ(p.value(QStringLiteral("CLIENTE")).toByteArray(), QByteArray("Padaria P\xe3o"));
    } else if (p.contains(QStringLiteral("CLIENTE")) || p.contains(QStringLiteral("NomeDispositivo"))) {
        // Device name: compared with COM_CLIENTE in the schedule, IRR_NOMEDISPOSITIVO in the log.
        const QVariant device = p.value(c.aired ? QStringLiteral("NomeDispositivo") : QStringLiteral("CLIENTE"));
        EXPECT_EQ(device.toByteArray(), QByteArray("PAO DOURADO"));
    }
}

INSTANTIATE_TEST_SUITE_P(Proof, ProofStatement, ::testing::ValuesIn(statementCases),
                         testing_support::CaseName());

class ProofRun : public testing_support::ProofFixture {
protected:
    int detailRows(const report::Document& document, const QString& timePrefix)
    {
        int count = 0;
        for (const report::Page& page : document.pages)
            for (const report::PageItem& item : page.items)
                if (const auto* text = std::get_if<report::TextItem>(&item))
                    count += text->text.startsWith(timePrefix) && text->text.size() == 8;
        return count;
    }
};

TEST_F(ProofRun, PeriodRunsFromMidnightToTheLastSecondOfTheEndDate)
{
    // Dates stored with a time of day show where the bounds lie.
    audio->execute("INSERT INTO TB_IRRADIACAO (IRR_CODIGO, IRR_CONTRATO, IRR_CLIENTE, IRR_BREAK, IRR_DATA, IRR_HORA) "
                   "VALUES (1, '1', 'A', '06:00', '2026-12-09 23:59:59', '23:59:59')");
    audio->execute("INSERT INTO TB_IRRADIACAO (IRR_CODIGO, IRR_CONTRATO, IRR_CLIENTE, IRR_BREAK, IRR_DATA, IRR_HORA) "
                   "VALUES (2, '1', 'A', '06:00', '2026-12-10 00:00:00', '00:00:00')");
    audio->execute("INSERT INTO TB_IRRADIACAO (IRR_CODIGO, IRR_CONTRATO, IRR_CLIENTE, IRR_BREAK, IRR_DATA, IRR_HORA) "
                   "VALUES (3, '1', 'A', '06:00', '2026-12-10 23:59:59', '23:59:58')");
    audio->execute("INSERT INTO TB_IRRADIACAO (IRR_CODIGO, IRR_CONTRATO, IRR_CLIENTE, IRR_BREAK, IRR_DATA, IRR_HORA) "
                   "VALUES (4, '1', 'A', '06:00', '2026-12-11 00:00:00', '00:00:01')");
    airing::ProofPrinter printer(*data, folder.path(), nullptr);
    const QDate day(2026, 12, 10);
    const report::Document document = printer.prepare(selection(day, day));
    QStringList times;
    for (const report::PageItem& item : document.pages.at(0).items)
        if (const auto* text = std::get_if<report::TextItem>(&item))
            if (text->text.size() == 8 && text->text.count(QLatin1Char(':')) == 2 && text->box.left() < 30)
                times << text->text;
    EXPECT_EQ(times, (QStringList{QStringLiteral("00:00:00"), QStringLiteral("23:59:58")}));
}

TEST_F(ProofRun, StartAfterEndGivesAnEmptyProof)
{
    addAiring("1021", "Padaria", "08:00", "PADARIA", QDate(2026, 12, 10), "08:00:04");
    flush();
    airing::ProofPrinter printer(*data, folder.path(), nullptr);
    const report::Document document = printer.prepare(selection(QDate(2026, 12, 11), QDate(2026, 12, 9)));
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_TRUE(document.pages[0].items.empty());
    EXPECT_TRUE(data->Q_Irradiacao->isOpen());
}

TEST_F(ProofRun, MissingTemplateNamesItsFullPathAndKeepsTheQueryOpen)
{
    QFile::remove(folder.file(QStringLiteral("Relatorios/RP_IrrBreak.rtm")));
    ProofSelection chosen = selection(QDate(2026, 12, 10), QDate(2026, 12, 10));
    chosen.byBlock = true;
    chosen.block = "08:00";
    airing::ProofPrinter printer(*data, folder.path(), nullptr);
    EXPECT_FALSE(ui::Application::guard([&] { printer.run(chosen); }));
    ASSERT_EQ(answers->texts().size(), 1);
    EXPECT_EQ(answers->texts()[0],
              QStringLiteral("Arquivo não encontrado: ") + folder.file(QStringLiteral("Relatorios/RP_IrrBreak.rtm")));
    EXPECT_EQ(answers->boxes()[0].icon, ui::MessageBox::Icon::Error);
    EXPECT_TRUE(data->Q_Irradiacao->isOpen());
}

TEST_F(ProofRun, TemplateWithoutAPeriodLabelIsRefused)
{
    const QString path = folder.file(QStringLiteral("Relatorios/RP_IrrData.rtm"));
    QByteArray xml = folder.read(QStringLiteral("Relatorios/RP_IrrData.rtm"));
    folder.write(QStringLiteral("Relatorios/RP_IrrData.rtm"), xml.replace("name=\"ppDataFim\" ", ""));
    airing::ProofPrinter printer(*data, folder.path(), nullptr);
    EXPECT_FALSE(ui::Application::guard([&] { printer.run(selection(QDate(2026, 12, 10), QDate(2026, 12, 10))); }));
    ASSERT_EQ(answers->texts().size(), 1);
    EXPECT_EQ(answers->texts()[0], QStringLiteral("O modelo %1 não tem o rótulo ppDataFim, que recebe o período do "
                                                  "comprovante.")
                                        .arg(path));
}

TEST_F(ProofRun, PeriodLabelsAreDayMonthYearWhateverFormatIsInForce)
{
    addAiring("1021", "Padaria", "08:00", "PADARIA", QDate(2026, 12, 10), "08:00:04");
    flush();
    core::ShortDateFormat::set(QStringLiteral("MM/dd/yyyy"));
    airing::ProofPrinter printer(*data, folder.path(), nullptr);
    const report::Document document = printer.prepare(selection(QDate(2026, 12, 3), QDate(2026, 12, 10)));
    core::ShortDateFormat::set(QStringLiteral("dd/MM/yyyy"));
    QStringList texts;
    for (const report::PageItem& item : document.pages.at(0).items)
        if (const auto* text = std::get_if<report::TextItem>(&item))
            texts << text->text;
    EXPECT_TRUE(texts.contains(QStringLiteral("03/12/2026")));
    EXPECT_TRUE(texts.contains(QStringLiteral("10/12/2026")));
}

TEST_F(ProofRun, FailingQueryIsShownAndNothingAfterItRuns)
{
    audio->execute("DROP TABLE TB_IRRADIACAO");
    airing::ProofPrinter printer(*data, folder.path(), nullptr);
    EXPECT_FALSE(ui::Application::guard([&] { printer.run(selection(QDate(2026, 12, 10), QDate(2026, 12, 10))); }));
    ASSERT_EQ(answers->texts().size(), 1);
    EXPECT_TRUE(answers->texts()[0].contains(QStringLiteral("TB_IRRADIACAO"))) << answers->texts()[0].toStdString();
    EXPECT_TRUE(printer.templatePath().isEmpty()) << "no template loaded after the failure";

    airing::ProofExporter exporter(*data, nullptr);
    ProofSelection chosen = selection(QDate(2026, 12, 10), QDate(2026, 12, 10));
    chosen.byClient = true;
    EXPECT_FALSE(ui::Application::guard([&] { exporter.run(chosen); }));
    ASSERT_EQ(answers->texts().size(), 2);
    EXPECT_TRUE(answers->texts()[1].contains(QStringLiteral("TB_IRRADIACAO")));
}

TEST_F(ProofRun, ExportInNotAiredModeOnlyShowsTheMessage)
{
    airing::ProofExporter exporter(*data, nullptr);
    ProofSelection chosen = selection(QDate(2026, 12, 10), QDate(2026, 12, 10));
    chosen.aired = false;
    chosen.byClient = true;
    EXPECT_TRUE(exporter.run(chosen).isEmpty());
    ASSERT_EQ(answers->texts().size(), 1);
    EXPECT_EQ(answers->texts()[0], QStringLiteral("A Opção de Gerar Arquivo é somente para Irradiados"));
    EXPECT_EQ(answers->boxes()[0].icon, ui::MessageBox::Icon::None);
    EXPECT_FALSE(data->Q_Irradiacao->isOpen()) << "nothing is queried";
    EXPECT_TRUE(data->Q_Empresa->isOpen());
}

} // namespace
