#include "support/NamedCase.h"
#include "support/TempProgramFolder.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// The ATUALIZAAUDIO run of the real program: message boxes go to the error
// output and take their default button.
struct RunCase : testing_support::NamedCase {
    QList<QPair<QString, QByteArray>> scripts; // "%CONNECT%" is the test database's CONNECT
    QStringList folders;                       // names that exist but are no files
    int exitCode;
    QList<int> idsAfter;
    QByteArray errorOutput;                    // contained in the error output
    QStringList kept;
};

class AtualizaAudioRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(AtualizaAudioRunTest, RunsUnattendedAndEnds)
{
    const RunCase& c = GetParam();
    testing_support::TempProgramFolder folder;
    testing_support::TestDatabase audio(folder.file("audio.fdb"), testing_support::TestDatabase::Kind::Audio);
    audio.execute("CREATE TABLE TB_TESTE (ID INTEGER)");
    const QByteArray connect = "CONNECT '" + audio.location() + "' USER 'SYSDBA' PASSWORD 'masterkey';";
    for (auto [name, text] : c.scripts)
        folder.write(name, text.replace("%CONNECT%", connect));
    for (const QString& name : c.folders)
        folder.makeFolder(name);

    const auto result = folder.run({"ATUALIZAAUDIO"});

    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains(c.errorOutput)) << result.errors.toStdString();
    EXPECT_FALSE(result.errors.contains("masterkey"));
    QList<int> ids;
    for (const QVariantList& row : audio.rows("SELECT ID FROM TB_TESTE ORDER BY ID"))
        ids << row.value(0).toInt();
    EXPECT_EQ(ids, c.idsAfter);
    for (const auto& script : c.scripts)
        EXPECT_EQ(folder.exists(script.first), c.kept.contains(script.first)) << script.first.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, AtualizaAudioRunTest,
    ::testing::Values(
        RunCase{"FailingStatementGoesOnByDefault",
                {{"AtualizaAudio.sql", "%CONNECT%\r\nINSERT INTO TB_TESTE VALUES (1);\r\n"
                                       "INSERT INTO NO_SUCH_TABLE VALUES (2);\r\nINSERT INTO TB_TESTE VALUES (3);\r\n"},
                 {"AtualizaAudio-A.sql", "INSERT INTO TB_TESTE VALUES (4);\r\n"}},
                {},
                1,
                {1, 3, 4},
                "[Confirmação] Houve um erro no comando: INSERT INTO NO_SUCH_TABLE VALUES (2)\r\r",
                {}},
        RunCase{"NothingToDo", {}, {}, 0, {}, "Não há atualizações disponíveis!", {}},
        RunCase{"UnreadableScript",
                {{"AtualizaAudio.sql", "%CONNECT%\r\nINSERT INTO TB_TESTE VALUES (1);\r\n"},
                 {"AtualizaAudio-B.sql", "INSERT INTO TB_TESTE VALUES (2);\r\n"}},
                {"AtualizaAudio-A.sql"},
                1,
                {1},
                "AtualizaAudio-A.sql",
                {"AtualizaAudio-B.sql"}}),
    testing_support::CaseName());

} // namespace
