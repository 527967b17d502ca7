// The real program gets SIGTERM, SIGINT or SIGHUP once its Firebird
// attachment exists: the run ends at once with status 128 + the signal, its
// open transaction rolled back and no file half written. (The client library
// catches SIGINT and SIGTERM itself as soon as it attaches; left alone, it
// only shuts the connections down and the run goes on.)
//
// Each run is held where it waits by itself, so the signal always finds it
// running: the search window waiting for its user, the update script's
// question about a failed statement, the jingle list's error box; and one
// run held in a database call that never returns, where the main thread
// never comes back to its event loop. The waits below only give up on a run
// that hangs.

#include "support/NamedCase.h"
#include "support/SilentServer.h"
#include "support/TempProgramFolder.h"
#include "support/TestDatabase.h"
#include "support/XServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

using testing_support::CaseName;
using testing_support::NamedCase;
using testing_support::SilentServer;
using testing_support::TempProgramFolder;
using testing_support::TestDatabase;
using testing_support::XServer;

constexpr int kHangLimitMs = 30000;

// True when the process holds the file open: the embedded engine opens the
// database file when the attachment is made.
bool holdsOpen(qint64 pid, const QString& file)
{
    const QString target = QFileInfo(file).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files))
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target)
            return true;
    return false;
}

class RunningProgram {
public:
    ~RunningProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    void start(const TempProgramFolder& folder, const QString& task, const QString& display = QString(),
               const QList<std::pair<QString, QString>>& variables = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : variables)
            environment.insert(name, value);
        if (display.isEmpty()) {
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        } else {
            environment.remove("QT_QPA_PLATFORM");
            environment.insert("DISPLAY", display);
        }
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(folder.copyExecutable(), {task});
        ASSERT_TRUE(process.waitForStarted());
    }

    // Waits until the run holds every one of the database files open.
    bool waitForAttachments(const QStringList& files)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kHangLimitMs && process.state() == QProcess::Running) {
            bool all = true;
            for (const QString& file : files)
                all = all && holdsOpen(process.processId(), file);
            if (all)
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    // Sends the signal; the exit status, or -1 when the run did not end by
    // itself (it is then killed) or ended by a signal.
    int signalAndWait(int signalNumber)
    {
        ::kill(static_cast<pid_t>(process.processId()), signalNumber);
        const bool ended = process.waitForFinished(kHangLimitMs);
        errors += process.readAllStandardError();
        if (!ended)
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QProcess process;
    QByteArray errors;
};

struct SignalCase : NamedCase {
    int signalNumber;
};

const SignalCase kSignals[] = {{{"Term"}, SIGTERM}, {{"Int"}, SIGINT}, {{"Hup"}, SIGHUP}};

class SearchWindowSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SearchWindowSignal, EndsTheWaitingWindowWithTheSignalsStatus)
{
    TempProgramFolder folder;
    TestDatabase audio(folder.file("audio.fdb"), TestDatabase::Kind::Audio);
    TestDatabase adm(folder.file("adm.fdb"), TestDatabase::Kind::Adm);
    audio.execute("INSERT INTO TB_IRRADIACAO (IRR_CODIGO, IRR_CONTRATO, IRR_CLIENTE, IRR_NOMEDISPOSITIVO) "
                  "VALUES (1, '100', 'Padaria', 'PADARIA 30S')");
    folder.writeIni("BaseAudio.ini", audio.location());
    folder.writeIni("BaseAdm.ini", adm.location());

    RunningProgram run;
    run.start(folder, "IRRADIACAO");
    ASSERT_TRUE(run.waitForAttachments({audio.path(), adm.path()})) << run.process.readAllStandardError().toStdString();
    const int signalNumber = GetParam().signalNumber;
    EXPECT_EQ(run.signalAndWait(signalNumber), 128 + signalNumber) << run.errors.toStdString();
    // The database is whole and free again.
    EXPECT_EQ(audio.scalar("SELECT COUNT(*) FROM TB_IRRADIACAO").toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, SearchWindowSignal, ::testing::ValuesIn(kSignals), CaseName());

TEST(UpdateScriptSignal, EndsTheRunMidScriptAndRollsItsWorkBack)
{
    TempProgramFolder folder;
    TestDatabase audio(folder.file("audio.fdb"), TestDatabase::Kind::Audio);
    QByteArray quoted = audio.location();
    quoted.replace('\'', "''");
    const QByteArray script = "CONNECT '" + quoted + "' USER 'SYSDBA';\r\n"
                              "INSERT INTO TB_VINHETAS (VIN_CODIGO, VIN_NOME) VALUES (901, 'Antes da falha');\r\n"
                              "INSERT INTO TABELA_QUE_NAO_EXISTE VALUES (1);\r\n"
                              "INSERT INTO TB_VINHETAS (VIN_CODIGO, VIN_NOME) VALUES (902, 'Depois da falha');\r\n"
                              "COMMIT;\r\n";
    folder.write("AtualizaAudio.sql", script);

    // With a display the question about the failed statement waits for its
    // user: the first insert has run and is not committed.
    XServer x;
    RunningProgram run;
    run.start(folder, "ATUALIZAAUDIO", x.display());
    ASSERT_NE(x.waitForWindow(QStringLiteral("Confirmação"), kHangLimitMs), 0u)
        << run.process.readAllStandardError().toStdString();
    ASSERT_TRUE(run.waitForAttachments({audio.path()}));

    EXPECT_EQ(run.signalAndWait(SIGTERM), 128 + SIGTERM) << run.errors.toStdString();
    EXPECT_EQ(audio.scalar("SELECT COUNT(*) FROM TB_VINHETAS WHERE VIN_CODIGO IN (901, 902)").toInt(), 0)
        << "the interrupted script's work is rolled back, not committed";
    // The script did not run to its end: it stays for the next run.
    EXPECT_EQ(folder.read("AtualizaAudio.sql"), script);
}

TEST(JingleListSignal, EndsTheRunAndLeavesNoFileBehind)
{
    TempProgramFolder folder;
    TestDatabase audio(folder.file("audio.fdb"), TestDatabase::Kind::Audio);
    TestDatabase adm(folder.file("adm.fdb"), TestDatabase::Kind::Adm);
    audio.execute("INSERT INTO TB_VINHETAS (VIN_CODIGO, VIN_NOME, VIN_TEMPO, VIN_TIPO, VIN_ARQUIVO, CAV_CODIGO, "
                  "VIN_SEGUNDOS) VALUES (1, 'Vinheta Hora Certa', '00:05', 'V', 'HORA.WAV', 1, 5)");
    folder.writeIni("BaseAudio.ini", audio.location());
    folder.writeIni("BaseAdm.ini", adm.location());
    // No txt folder: the list cannot be written and, with a display, the
    // error box waits for its user.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    XServer x;
    RunningProgram run;
    run.start(folder, "GERATXTVINHETAS", x.display());
    ASSERT_NE(x.waitForWindow(QStringLiteral("Sonavex"), kHangLimitMs), 0u)
        << run.process.readAllStandardError().toStdString();
    ASSERT_TRUE(run.waitForAttachments({audio.path(), adm.path()}));

    EXPECT_EQ(run.signalAndWait(SIGTERM), 128 + SIGTERM) << run.errors.toStdString();
    QStringList after = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    after.removeAll(QFileInfo(folder.copyExecutable()).fileName());
    after.removeAll(QStringLiteral("Relatorios"));
    EXPECT_EQ(after, before) << "nothing written in the program folder";
}

TEST(HangingConnectionSignal, EndsARunHeldInADatabaseCall)
{
    // A server that takes the connection and never answers, and a connect
    // timeout of an hour: GUID waits in the client library's call.
    SilentServer silent(std::chrono::seconds(300));
    TempProgramFolder folder;
    folder.writeIni("BaseAdm.ini", silent.location());

    RunningProgram run;
    run.start(folder, "GUID", QString(), {{"SONAVEX_CONNECT_TIMEOUT", "3600"}});
    QElapsedTimer waited;
    waited.start();
    while (silent.accepted() == 0 && waited.elapsed() < kHangLimitMs && run.process.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_EQ(silent.accepted(), 1) << run.process.readAllStandardError().toStdString();

    EXPECT_EQ(run.signalAndWait(SIGTERM), 128 + SIGTERM) << run.errors.toStdString();
    EXPECT_EQ(silent.hungUp(), 1);
}

} // namespace
