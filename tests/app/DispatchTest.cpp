// The real executable, copied into a program folder of the test's own.

#include "app/GuidTask.h"
#include "app/TaskTable.h"
#include "support/TempProgramFolder.h"
#include "support/TestDatabase.h"
#include "ui/ScriptedAnswerer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using testing_support::TempProgramFolder;
using testing_support::TestDatabase;

namespace {

TEST(TaskTable, HoldsTheKeywordsInOrder)
{
    QStringList keywords;
    for (const app::Task& task : app::taskTable())
        keywords << task.keyword;
    EXPECT_EQ(keywords, (QStringList{"DELETECOMERCIAIS", "MANUTENCAOIRRADIACAO", "BREAKS", "BREAKROTEIROAUTOMATICO",
                                     "GERATXTVINHETAS", "IRRADIACAO", "MOVEROBSOLETOS", "ATUALIZAAUDIO", "FECHAADM",
                                     "GUID", "COMPROVANTES"}));
    EXPECT_EQ(app::findTask({"x", "GUID"})->keyword, std::string("GUID"));
    EXPECT_EQ(app::findTask({"x", "COMPROVANTES"})->keyword, std::string("COMPROVANTES"));
    for (const char* other : {"guid", "GUID ", " GUID", "Guid", "", "BREAK", "comprovantes", "COMPROVANTE"})
        EXPECT_EQ(app::findTask({"x", other}), nullptr) << other;
    EXPECT_EQ(app::findTask({"x"}), nullptr);
}

TEST(Dispatch, NoTaskEndsAtOnceWithoutReadingTheIniFiles)
{
    TempProgramFolder folder;
    // An INI file naming no database: reading it would show the connection message.
    folder.writeIni("BaseAudio.ini", folder.file("nao-existe.fdb").toLocal8Bit());
    folder.writeIni("BaseAdm.ini", folder.file("nao-existe.fdb").toLocal8Bit());
    const QList<QStringList> runs = {{}, {"guid", "x"}, {"DESCONHECIDA"}, {"GUID "}};
    for (const QStringList& arguments : runs) {
        auto result = folder.run(arguments);
        ASSERT_TRUE(result.finished) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_FALSE(result.errors.contains("Não foi possível")) << result.errors.toStdString();
    }
}

class GuidRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        adm = std::make_unique<TestDatabase>(folder.file("adm.fdb"), TestDatabase::Kind::Adm);
        folder.writeIni("BaseAdm.ini", adm->location());
    }

    QList<QVariantList> guids() const { return adm->rows("SELECT CFG_GUID FROM TB_Configuracao ORDER BY CFG_CODIGO"); }

    TempProgramFolder folder;
    std::unique_ptr<TestDatabase> adm;
};

TEST_F(GuidRun, StoresTheTrimmedIdentifierInEveryRow)
{
    adm->execute("INSERT INTO TB_Configuracao (CFG_CODIGO, CFG_GUID) VALUES (1, 'velho')");
    adm->execute("INSERT INTO TB_Configuracao (CFG_CODIGO) VALUES (2)");
    auto result = folder.run({"GUID", " \t {A1B2-C3} \t"});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QList<QVariantList> rows = guids();
    ASSERT_EQ(rows.size(), 2);
    for (const QVariantList& row : rows)
        EXPECT_EQ(row[0].toByteArray(), QByteArray("{A1B2-C3}"));
}

TEST_F(GuidRun, MissingIdentifierStoresEmptyTextNotNull)
{
    adm->execute("INSERT INTO TB_Configuracao (CFG_CODIGO, CFG_GUID) VALUES (1, 'velho')");
    auto result = folder.run({"GUID"});
    EXPECT_EQ(result.exitCode, 0);
    const QVariant stored = guids().value(0).value(0);
    EXPECT_FALSE(stored.isNull());
    EXPECT_EQ(stored.toByteArray(), QByteArray(""));
}

TEST_F(GuidRun, ZeroRowsIsFine)
{
    auto result = folder.run({"GUID", "x"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(result.errors.contains("[Sonavex]")) << result.errors.toStdString();
}

TEST_F(GuidRun, FailureEndsWithStatusOneAndLeavesTheTableUnchanged)
{
    adm->execute("INSERT INTO TB_Configuracao (CFG_CODIGO, CFG_GUID) VALUES (1, 'velho')");
    adm->execute("ALTER TABLE TB_Configuracao ADD CHECK (CFG_GUID <> 'proibido')");
    auto result = folder.run({"GUID", "proibido"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.contains("CHECK")) << result.errors.toStdString();
    EXPECT_EQ(guids().value(0).value(0).toByteArray(), QByteArray("velho"));

    // Unreachable database: the connection message, then the error, status 1.
    folder.writeIni("BaseAdm.ini", folder.file("nao-existe.fdb").toLocal8Bit());
    result = folder.run({"GUID", "x"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.contains("Não foi possível conectar com a Base de dados administrativa"));
}

TEST_F(GuidRun, ErrorBoxShowsTheDatabaseText)
{
    adm->execute("DROP TABLE TB_Configuracao");
    ui::ScriptedAnswerer answers;
    EXPECT_EQ(app::runGuidTask({"sonavex-util", "GUID", "x"}), 1);
    ASSERT_EQ(answers.boxes().size(), 1);
    EXPECT_EQ(answers.boxes()[0].icon, ui::MessageBox::Icon::Error);
    EXPECT_TRUE(answers.boxes()[0].text.contains("TB_CONFIGURACAO")) << answers.boxes()[0].text.toStdString();
}

} // namespace
