// The real program running IRRADIACAO on a virtual X server, its windows
// closed through their close box as a window manager asks.

#include "support/TempProgramFolder.h"
#include "support/TestDatabase.h"
#include "support/XServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using testing_support::TempProgramFolder;
using testing_support::TestDatabase;
using testing_support::XServer;

const QString searchTitle = QStringLiteral("Pesquisa de Comerciais (Comprovante de Irradiação) - (Não irradiados).");

class IrradiacaoExecutable : public ::testing::Test {
protected:
    void SetUp() override
    {
        audio = std::make_unique<TestDatabase>(folder.file("audio.fdb"), TestDatabase::Kind::Audio);
        adm = std::make_unique<TestDatabase>(folder.file("adm.fdb"), TestDatabase::Kind::Adm);
        audio->execute("INSERT INTO TB_IRRADIACAO (IRR_CODIGO, IRR_CONTRATO, IRR_CLIENTE, IRR_NOMEDISPOSITIVO) "
                       "VALUES (1, '100', 'Padaria', 'PADARIA 30S')");
        folder.writeIni("BaseAudio.ini", audio->location());
        folder.writeIni("BaseAdm.ini", adm->location());
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    void start()
    {
        const QString copy = folder.copyExecutable();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("DISPLAY", x.display());
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());
        program.start(copy, {"IRRADIACAO"});
        ASSERT_TRUE(program.waitForStarted());
    }

    int exitStatus()
    {
        EXPECT_TRUE(program.waitForFinished(30000)) << "the run ends when its window is closed";
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    XServer x;
    TempProgramFolder folder;
    std::unique_ptr<TestDatabase> audio;
    std::unique_ptr<TestDatabase> adm;
    QProcess program;
};

TEST_F(IrradiacaoExecutable, OpensTheSearchWindowAndClosingItEndsTheRunWithStatusZero)
{
    start();
    const unsigned long window = x.waitForWindow(searchTitle, 30000);
    ASSERT_NE(window, 0u) << program.readAllStandardError().toStdString();
    QThread::msleep(300);
    EXPECT_EQ(program.state(), QProcess::Running); // it waits for its user
    x.close(window);
    EXPECT_EQ(exitStatus(), 0) << program.readAllStandardError().toStdString();
}

TEST_F(IrradiacaoExecutable, AnUnreachableDatabaseIsToldAndTheWindowStillOpens)
{
    folder.writeIni("BaseAudio.ini", folder.file("nao-existe/audio.fdb").toLocal8Bit());
    start();
    // Every message box (titled with the application's name) is answered
    // with its close box until the search window stands alone.
    int boxes = 0;
    unsigned long window = 0;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        bool boxOpen = false;
        unsigned long main = 0;
        for (const auto& [id, title] : x.windows()) {
            if (title == QLatin1String("Sonavex")) {
                x.close(id);
                ++boxes;
                boxOpen = true;
                QThread::msleep(300);
            } else if (title == searchTitle) {
                main = id;
            }
        }
        if (main && !boxOpen) {
            QThread::msleep(500);
            bool stillAlone = true;
            for (const auto& [id, title] : x.windows())
                stillAlone = stillAlone && title != QLatin1String("Sonavex");
            if (stillAlone) {
                window = main;
                break;
            }
        }
        QThread::msleep(100);
    }
    ASSERT_NE(window, 0u) << program.readAllStandardError().toStdString();
    EXPECT_GE(boxes, 1); // the connection message, then the failing list query
    x.close(window);
    EXPECT_EQ(exitStatus(), 0) << program.readAllStandardError().toStdString();
}

} // namespace
