// The ATUALIZAAUDIO run of the real program, unattended (message boxes go to
// the error output and take their default button), beside isql-fb running
// the same scripts one after the other: both databases must end up alike,
// and the run's exit status must tell a failure as isql's does.

#include "support/IsqlParity.h"
#include "support/NamedCase.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using testing_support::IsqlRun;

struct RunCase : testing_support::NamedCase {
    QList<QPair<QString, QByteArray>> scripts; // the chain; "%DB%" is the database file
    int exitCode;                              // of the program and of isql
    QByteArray probe;
    std::vector<QByteArray> probeRows;
    QByteArray errorOutput;     // contained in the program's error output (empty: none at all)
};

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

class AtualizaAudioIsqlParityTest : public testing::TestWithParam<RunCase> {};

TEST_P(AtualizaAudioIsqlParityTest, EndsAsIsqlDoes)
{
    const RunCase& c = GetParam();
    testing_support::TempProgramFolder folder;
    QTemporaryDir isqlFolder;
    ASSERT_TRUE(isqlFolder.isValid());
    const QString ours = folder.file("audio.fdb");
    const QString theirs = isqlFolder.filePath("audio.fdb");

    // Identical fresh databases, made by isql.
    QByteArray all; // the chain as one script, for isql
    for (const QString& database : {ours, theirs}) {
        const QString setup = QFileInfo(database).absolutePath() + "/setup.sql";
        writeFile(setup, "CREATE DATABASE '" + QFile::encodeName(database) + "';\nCREATE TABLE T (A INTEGER);\nCOMMIT;\n");
        const IsqlRun made = testing_support::runIsqlScript(setup);
        ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
        QFile::remove(setup);
    }
    for (auto [name, text] : c.scripts) {
        folder.write(name, QByteArray(text).replace("%DB%", QFile::encodeName(ours)));
        all += text.replace("%DB%", QFile::encodeName(theirs));
    }
    writeFile(isqlFolder.filePath("chain.sql"), all);

    const auto result = folder.run({"ATUALIZAAUDIO"});
    const IsqlRun isql = testing_support::runIsqlScript(isqlFolder.filePath("chain.sql"));

    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.errors.toStdString();
    EXPECT_EQ(isql.exitCode, c.exitCode) << isql.errors.toStdString();
    if (c.errorOutput.isEmpty())
        EXPECT_FALSE(result.errors.contains("Confirma")) << result.errors.toStdString();
    else
        EXPECT_TRUE(result.errors.contains(c.errorOutput)) << result.errors.toStdString();
    for (const auto& script : c.scripts)
        EXPECT_FALSE(folder.exists(script.first)) << script.first.toStdString(); // ran, so deleted
    EXPECT_EQ(testing_support::queryRows(theirs, c.probe), c.probeRows);
    EXPECT_EQ(testing_support::queryRows(ours, c.probe), c.probeRows);
    EXPECT_EQ(testing_support::extractedMetadata(ours).toStdString(),
              testing_support::extractedMetadata(theirs).toStdString());
    EXPECT_EQ(testing_support::tableContents(ours), testing_support::tableContents(theirs));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AtualizaAudioIsqlParityTest,
    testing::Values(
        RunCase{"Row03_BailStopsWithoutAsking",
                {{"AtualizaAudio.sql", "SET BAIL ON;\r\nCONNECT '%DB%';\r\n"
                                       "INSERT INTO NO_SUCH_TABLE VALUES (1);\r\nCREATE TABLE T2 (A INT);\r\n"}},
                1,
                "select count(*) from rdb$relations where rdb$relation_name = 'T2'",
                {"0"},
                {}},
        RunCase{"Row10_AFailedStatementFailsTheRunWhateverTheAnswer",
                {{"AtualizaAudio.sql", "CONNECT '%DB%';\r\nINSERT INTO T VALUES (1);\r\n"
                                       "INSERT INTO NO_SUCH_TABLE VALUES (2);\r\nINSERT INTO T VALUES (3);\r\n"},
                 {"AtualizaAudio-A.sql", "INSERT INTO T VALUES (4);\r\nCOMMIT;\r\n"}},
                1,
                "select a from t order by a",
                {"1", "3", "4"},
                "[Confirmação] Houve um erro no comando: INSERT INTO NO_SUCH_TABLE VALUES (2)\r\r"},
        RunCase{"Row11_UnattendedFailureIsShownAndTheRunGoesOn",
                {{"AtualizaAudio.sql", "CONNECT '%DB%';\r\n/* licence\r\n   header */\r\n-- more\r\n"
                                       "INSERT INTO NO_SUCH_TABLE\r\n  VALUES (2);\r\nINSERT INTO T VALUES (5);\r\n"}},
                1,
                "select a from t order by a",
                {"5"},
                "[Confirmação] Houve um erro no comando: INSERT INTO NO_SUCH_TABLE\n  VALUES (2)\r\r"}),
    testing_support::CaseName());

} // namespace
