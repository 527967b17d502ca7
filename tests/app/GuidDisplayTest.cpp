// GUID run by the real program on a virtual X server: a run that stores the
// identifier shows nothing and so loads no platform plugin; a failing run
// still shows its error box, waits for its user and ends with status 1.

#include "support/TempProgramFolder.h"
#include "support/TestDatabase.h"
#include "support/XServer.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using testing_support::TempProgramFolder;
using testing_support::TestDatabase;
using testing_support::XServer;

class GuidOnDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        adm = std::make_unique<TestDatabase>(folder.file("adm.fdb"), TestDatabase::Kind::Adm);
        adm->execute("INSERT INTO TB_Configuracao (CFG_CODIGO, CFG_GUID) VALUES (1, 'velho')");
        folder.writeIni("BaseAdm.ini", adm->location());
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // Starts GUID with the display; Qt tells on the error output which
    // plugins it looks for.
    void start(const QString& identifier)
    {
        const QString copy = folder.copyExecutable();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("DISPLAY", x.display());
        environment.insert("QT_DEBUG_PLUGINS", "1");
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());
        program.start(copy, {"GUID", identifier});
        ASSERT_TRUE(program.waitForStarted());
    }

    int exitStatus()
    {
        EXPECT_TRUE(program.waitForFinished(30000));
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    QByteArray stored() const { return adm->scalar("SELECT CFG_GUID FROM TB_Configuracao").toByteArray(); }

    XServer x;
    TempProgramFolder folder;
    std::unique_ptr<TestDatabase> adm;
    QProcess program;
};

TEST_F(GuidOnDisplay, StoringTheIdentifierLoadsNoPlatformPlugin)
{
    start("{A1B2-C3}");
    EXPECT_EQ(exitStatus(), 0);
    const QByteArray errors = program.readAllStandardError();
    EXPECT_FALSE(errors.contains("platforms")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("xcb")) << errors.toStdString();
    EXPECT_EQ(stored(), QByteArray("{A1B2-C3}"));
}

TEST_F(GuidOnDisplay, AFailureShowsTheErrorBoxUntilItIsClosed)
{
    adm->execute("ALTER TABLE TB_Configuracao ADD CHECK (CFG_GUID <> 'proibido')");
    start("proibido");
    const unsigned long box = x.waitForWindow(QStringLiteral("Sonavex"), 30000);
    ASSERT_NE(box, 0u) << program.readAllStandardError().toStdString();
    QThread::msleep(300);
    EXPECT_EQ(program.state(), QProcess::Running); // the box waits for its user
    x.close(box);
    EXPECT_EQ(exitStatus(), 1);
    // The text went to the screen, not to the error output.
    EXPECT_FALSE(program.readAllStandardError().contains("[Sonavex]"));
    EXPECT_EQ(stored(), QByteArray("velho"));
}

} // namespace
