#include "ProofFixture.h"

#include "airing/ProofPrinter.h"
#include "airing/ProofTemplate.h"
#include "airing/TDM_Irradiacao.h"

#include "support/NamedCase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>


using airing::ProofSelection;
using FindBy = airing::ProofSelection::FindBy;

namespace {

struct TemplateRow : testing_support::NamedCase {
    bool aired;
    bool byBlock;
    bool byClient;
    FindBy findBy;
    const char* file;
};

// Every state of the search window, "Localizar por" included where it does
// not count (Cliente unticked), and the template it prints with.
const TemplateRow templateRows[] = {
    {"AiredNeither", true, false, false, FindBy::Contract, "RP_IrrData.rtm"},
    {"AiredNeitherMaterial", true, false, false, FindBy::Device, "RP_IrrData.rtm"},
    {"AiredBlock", true, true, false, FindBy::Contract, "RP_IrrBreak.rtm"},
    {"AiredBlockMaterial", true, true, false, FindBy::Device, "RP_IrrBreak.rtm"},
    {"AiredClientContract", true, false, true, FindBy::Contract, "RP_IrrCliente.rtm"},
    {"AiredClientMaterial", true, false, true, FindBy::Device, "RP_IrrDispositivo.rtm"},
    {"AiredBothContract", true, true, true, FindBy::Contract, "RP_IrrBreakCliente.rtm"},
    {"AiredBothMaterial", true, true, true, FindBy::Device, "RP_IrrBreakDispositivo.rtm"},
    {"NotAiredNeither", false, false, false, FindBy::Contract, "RP_NotIrrData.rtm"},
    {"NotAiredNeitherMaterial", false, false, false, FindBy::Device, "RP_NotIrrData.rtm"},
    {"NotAiredBlock", false, true, false, FindBy::Contract, "RP_NotIrrBreak.rtm"},
    {"NotAiredBlockMaterial", false, true, false, FindBy::Device, "RP_NotIrrBreak.rtm"},
    {"NotAiredClientContract", false, false, true, FindBy::Contract, "RP_NotIrrCliente.rtm"},
    {"NotAiredClientMaterial", false, false, true, FindBy::Device, "RP_NotIrrDispositivo.rtm"},
    {"NotAiredBothContract", false, true, true, FindBy::Contract, "RP_NotIrrBreakCliente.rtm"},
    {"NotAiredBothMaterial", false, true, true, FindBy::Device, "RP_NotIrrBreakDispositivo.rtm"},
};

// The window's state of a row, with the current rows of its lists.
ProofSelection selectionOf(const TemplateRow& row, const QDate& day)
{
    ProofSelection selection = testing_support::ProofFixture::selection(day, day);
    selection.aired = row.aired;
    selection.byBlock = row.byBlock;
    selection.byClient = row.byClient;
    selection.findBy = row.findBy;
    selection.block = "08:00";
    selection.contract = "1021";
    selection.client = "Padaria";
    selection.device = "PADARIA";
    return selection;
}

class ProofTemplateChoice : public testing_support::ProofFixture, public ::testing::WithParamInterface<TemplateRow> {};

TEST_P(ProofTemplateChoice, LoadsExactlyItsFile)
{
    const TemplateRow& row = GetParam();
    const QDate day(2026, 12, 10);
    addAiring("1021", "Padaria", "08:00", "PADARIA", day, "08:00:04");
    addScheduled("1021", "Padaria", "08:00", "PADARIA", day);
    flush();
    const ProofSelection selection = selectionOf(row, day);
    EXPECT_EQ(airing::ProofTemplate::fileName(selection), QString::fromLatin1(row.file));

    // Each template file says which one it is; the proof shows what it loaded.
    const QString path = folder.file(QStringLiteral("Relatorios/") + QLatin1String(row.file));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray xml = file.readAll();
    file.close();
    xml.replace("COMPROVANTE DE IRRADIAÇÃO", "COMPROVANTE DE IRRADIAÇÃO " + QByteArray(row.file));
    folder.write(QStringLiteral("Relatorios/") + QLatin1String(row.file), xml);

    airing::ProofPrinter printer(*data, folder.path(), nullptr);
    const report::Document document = printer.prepare(selection);
    EXPECT_EQ(QFileInfo(printer.templatePath()).fileName(), QString::fromLatin1(row.file));
    bool named = false;
    for (const report::PageItem& item : document.pages.at(0).items)
        if (const auto* text = std::get_if<report::TextItem>(&item))
            named |= text->text.endsWith(QString::fromLatin1(row.file));
    EXPECT_TRUE(named) << "the proof printed with " << row.file;
}

INSTANTIATE_TEST_SUITE_P(Proof, ProofTemplateChoice, ::testing::ValuesIn(templateRows),
                         testing_support::CaseName());

using ProofTemplateFile = testing_support::ProofFixture;

TEST_F(ProofTemplateFile, IsReadFromDiskOnEveryClick)
{
    const QDate day(2026, 12, 10);
    addAiring("1021", "Padaria", "08:00", "PADARIA", day, "08:00:04");
    flush();
    airing::ProofPrinter printer(*data, folder.path(), nullptr);
    auto titleOf = [&] {
        const report::Document document = printer.prepare(selection(day, day));
        for (const report::PageItem& item : document.pages.at(0).items)
            if (const auto* text = std::get_if<report::TextItem>(&item))
                if (text->text.startsWith(QStringLiteral("COMPROVANTE")))
                    return text->text;
        return QString();
    };
    EXPECT_EQ(titleOf(), QStringLiteral("COMPROVANTE DE IRRADIAÇÃO"));
    QByteArray xml = folder.read(QStringLiteral("Relatorios/RP_IrrData.rtm"));
    folder.write(QStringLiteral("Relatorios/RP_IrrData.rtm"),
                 xml.replace("COMPROVANTE DE IRRADIAÇÃO", "COMPROVANTE DE VEICULAÇÃO"));
    EXPECT_EQ(titleOf(), QStringLiteral("COMPROVANTE DE VEICULAÇÃO"));
}

TEST_F(ProofTemplateFile, IsFoundWithoutRegardToLetterCase)
{
    const QDate day(2026, 12, 10);
    QDir relatorios(folder.file(QStringLiteral("Relatorios")));
    ASSERT_TRUE(relatorios.rename(QStringLiteral("RP_IrrData.rtm"), QStringLiteral("rp_irrdata.RTM")));
    ASSERT_TRUE(QDir(folder.path()).rename(QStringLiteral("Relatorios"), QStringLiteral("RELATORIOS")));
    airing::ProofPrinter printer(*data, folder.path(), nullptr);
    printer.prepare(selection(day, day));
    EXPECT_EQ(printer.templatePath(), folder.file(QStringLiteral("RELATORIOS/rp_irrdata.RTM")));
}

} // namespace
