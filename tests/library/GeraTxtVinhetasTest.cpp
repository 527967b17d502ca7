#include "LibraryFixture.h"

#include "db/TDMBanco.h"
#include "fb/Table.h"
#include "library/TDM_GeraTxtVinhetas.h"
#include "library/TFVinhetas.h"
#include "support/NamedCase.h"
#include "ui/Animation.h"
#include "ui/Application.h"

#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <functional>

namespace {

QByteArray blanks(int count)
{
    return QByteArray(count, ' ');
}

// ---- CompletaCampo -------------------------------------------------------

struct FieldCase : testing_support::NamedCase {
    QByteArray value;
    char fill;
    int width;
    QByteArray expected;
};

class CompletaCampo : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CompletaCampo, FitsTheValueToTheWidth)
{
    const FieldCase& c = GetParam();
    EXPECT_EQ(TFVinhetas::CompletaCampo(c.value, c.fill, c.width), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CompletaCampo,
    ::testing::Values(
        FieldCase{"Filled", "12", ' ', 10, "12" + blanks(8)},
        FieldCase{"OtherFill", "7", '0', 3, "700"},
        FieldCase{"ExactFit", "00:30", ' ', 5, "00:30"},
        FieldCase{"Empty", "", ' ', 4, blanks(4)},
        FieldCase{"TrailingBlanksMeasuredWithout", "abc   ", '*', 5, "abc**"},
        FieldCase{"TrailingControlsRemoved", "abc\t\r\n\x01", ' ', 6, "abc" + blanks(3)},
        FieldCase{"LeadingBlanksKeptAndCutOnTheRight", "   abcdef", ' ', 5, "   ab"},
        FieldCase{"InnerControlsKept", "a\tb", ' ', 4, "a\tb "},
        FieldCase{"FiftyCutToFortyFive", QByteArray("0123456789").repeated(5), ' ', 45,
                  QByteArray("0123456789").repeated(4) + "01234"},
        FieldCase{"HighBytesAtTheEndStay", "Can\xe7\xe3o\xa0", ' ', 8, "Can\xe7\xe3o\xa0 "},
        FieldCase{"LongerThanWidthWithTrailingBlanks", "abcdefgh  ", ' ', 6, "abcdef"}),
    testing_support::CaseName());

// ---- the jingle list -----------------------------------------------------

// A typical row, with the code given, and its line.
Jingle example(qlonglong code)
{
    return Jingle{code, QByteArray("Abertura"), QByteArray("00:30"), QByteArray("V"),
                  QByteArray("abertura_manha_versao.mp3"), 4, 30};
}

QByteArray exampleLine(const QByteArray& code)
{
    return code + blanks(10 - static_cast<int>(code.size())) + "Abertura" + blanks(37) + "00:30" + "V" +
           "abertura_manha_versao.mp3" + blanks(231) + "30" + blanks(8) + "\r\n";
}

class GeraTxtVinhetas : public LibraryFixture {
protected:
    struct Outcome {
        int status = 0;
        bool animationSeenRunning = false;
        bool animationHiddenAfter = false;
    };

    // The GERATXTVINHETAS run in this process: connection module, data
    // module and window, up to the task ending the run.
    Outcome run() const
    {
        Outcome outcome;
        TDMBanco banco;
        TDM_GeraTxtVinhetas dataModule(banco);
        TFVinhetas window(&dataModule);
        // Samples the animation whenever the work lets the event loop through.
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            if (window.AnimaVinheta->isVisible() && window.AnimaVinheta->isActive())
                outcome.animationSeenRunning = true;
        });
        sampler.start(0);
        window.show();
        EXPECT_TRUE(QTest::qWaitFor([] { return ui::Application::terminated(); }, 30000)) << "the run ends";
        outcome.status = ui::Application::exitStatus();
        outcome.animationHiddenAfter = !window.AnimaVinheta->isVisible() && !window.AnimaVinheta->isActive();
        return outcome;
    }

};

struct ListCase : testing_support::NamedCase {
    QList<Jingle> rows;
    QByteArray expected;
};

const QByteArray fullFileName = QByteArray("f").repeated(252) + ".mp3";

class JingleList : public GeraTxtVinhetas, public ::testing::WithParamInterface<ListCase> {};

TEST_P(JingleList, WritesOneFixedLinePerRow)
{
    const ListCase& c = GetParam();
    addJingles(c.rows);
    folder.makeFolder("txt");

    const Outcome outcome = run();

    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
    ASSERT_TRUE(folder.exists("txt/vinhetas.txt"));
    const QByteArray written = folder.read("txt/vinhetas.txt");
    EXPECT_EQ(written.toStdString(), c.expected.toStdString());
    for (const QByteArray& line : written.split('\n')) {
        if (!line.isEmpty()) {
            EXPECT_EQ(line.size(), 328) << "327 characters and the CR";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, JingleList,
    ::testing::Values(
        ListCase{"TypicalRow",
                 {Jingle{12, QByteArray("Abertura"), QByteArray("00:30"), QByteArray("V"),
                                         QByteArray("abertura_manha_versao.mp3"), 9, 30}},
                 "12" + blanks(8) + "Abertura" + blanks(37) + "00:30" + "V" + "abertura_manha_versao.mp3" +
                     blanks(231) + "30" + blanks(8) + "\r\n"},
        ListCase{"BlanksAndControlsAtTheEndsOfTexts",
                 {Jingle{1, QByteArray("  Chamada\t"), QByteArray(" 1:05"), QByteArray("S"),
                                         QByteArray("  espaco.mp3   "), QVariant(), 65}},
                 "1" + blanks(9) + "  Chamada" + blanks(36) + " 1:05" + "S" + "  espaco.mp3" + blanks(244) +
                     "65" + blanks(8) + "\r\n"},
        ListCase{"FullWidthValues",
                 {Jingle{2147483647, QByteArray("n").repeated(45), QByteArray("12:34"),
                                         QByteArray("L"), fullFileName, 1, -2147483647}},
                 "2147483647" + QByteArray("n").repeated(45) + "12:34" + "L" + fullFileName + "-214748364" + "\r\n"},
        ListCase{"NullsAndANegativeCode",
                 {Jingle{-7, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                         QVariant()}},
                 "-7" + blanks(8) + blanks(45) + blanks(5) + blanks(1) + blanks(256) + "0" + blanks(9) + "\r\n"},
        ListCase{"BytesAboveOneTwentySevenUnchanged",
                 {Jingle{3, QByteArray("Can\xe7\xe3o \x80\xff"), QByteArray("\xb9:00"),
                                         QByteArray("\xc7"), QByteArray("m\xfasica.mp3"), 0, 0}},
                 "3" + blanks(9) + "Can\xe7\xe3o \x80\xff" + blanks(36) + "\xb9:00" + blanks(1) + "\xc7" +
                     "m\xfasica.mp3" + blanks(246) + "0" + blanks(9) + "\r\n"},
        ListCase{"OrderedByCode",
                 {example(30), example(-5), example(12)},
                 exampleLine("-5") + exampleLine("12") +
                     exampleLine("30")},
        ListCase{"EmptyTableEmptyFile", {}, QByteArray("")}),
    testing_support::CaseName());

TEST_F(GeraTxtVinhetas, SecondRunReplacesTheWholeFile)
{
    addJingles({example(1)});
    folder.write("txt/vinhetas.txt", QByteArray("old line that is longer than nothing\r\n").repeated(40));

    EXPECT_EQ(run().status, 0);
    EXPECT_EQ(folder.read("txt/vinhetas.txt"), exampleLine("1"));

    audio->execute("DELETE FROM TB_VINHETAS");
    ui::Application::clearTerminate();
    EXPECT_EQ(run().status, 0);
    EXPECT_EQ(folder.read("txt/vinhetas.txt"), QByteArray(""));
    EXPECT_EQ(entries("txt"), QStringList{"vinhetas.txt"}) << "no temporary file stays behind";
}

TEST_F(GeraTxtVinhetas, FolderAndFileFoundWithoutRegardToCase)
{
    addJingles({example(5)});
    folder.write("TXT/Vinhetas.TXT", "old\r\n");

    EXPECT_EQ(run().status, 0);
    EXPECT_EQ(entries("TXT"), QStringList{"Vinhetas.TXT"});
    EXPECT_EQ(folder.read("TXT/Vinhetas.TXT"), exampleLine("5"));
}

TEST_F(GeraTxtVinhetas, AnimationRunsWhileTheFileIsWrittenAndIsHiddenAfter)
{
    audio->execute("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20000) DO BEGIN "
                   "INSERT INTO TB_VINHETAS (VIN_CODIGO, VIN_NOME) VALUES (:I, 'Vinheta ' || :I); I = I + 1; "
                   "END END");
    folder.makeFolder("txt");

    const Outcome outcome = run();

    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.animationSeenRunning);
    EXPECT_TRUE(outcome.animationHiddenAfter);
    EXPECT_EQ(folder.read("txt/vinhetas.txt").size(), 20000 * 329);
}

// Failures: the previous list stays as it was, one error box, status 1.
struct FailureCase : testing_support::NamedCase {
    std::function<void(const LibraryFixture&)> prepare;
    const char* errorText;
    const char* listPath; // what stands at the list's place afterwards
    QByteArray listBefore; // its content, null for a folder or nothing
};

class JingleListFailure : public GeraTxtVinhetas, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(JingleListFailure, LeavesThePreviousListAndEndsWithStatusOne)
{
    const FailureCase& c = GetParam();
    addJingles({example(1), example(2), example(3), example(4), example(5)});
    c.prepare(*this);

    const Outcome outcome = run();

    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.animationHiddenAfter);
    ASSERT_EQ(answers->boxes().size(), 1) << answers->texts().join('|').toStdString();
    EXPECT_EQ(answers->boxes()[0].icon, ui::MessageBox::Icon::Error);
    EXPECT_TRUE(answers->texts()[0].contains(QString::fromUtf8(c.errorText))) << answers->texts()[0].toStdString();
    if (!c.listBefore.isNull()) {
        EXPECT_EQ(folder.read(c.listPath), c.listBefore);
    } else if (c.listPath) {
        EXPECT_TRUE(QFileInfo(folder.file(c.listPath)).isDir());
    }
    if (folder.exists("txt")) {
        EXPECT_EQ(entries("txt"), QStringList{"vinhetas.txt"}) << "no temporary file stays behind";
    }
}

const QByteArray previousList = QByteArray("previous list\r\n").repeated(3);

INSTANTIATE_TEST_SUITE_P(
    Cases, JingleListFailure,
    ::testing::Values(
        FailureCase{"DatabaseErrorHalfway",
                    [](const LibraryFixture& f) {
                        // Rows are read one by one in key order; the third one fails.
                        f.audio->execute("ALTER TABLE TB_VINHETAS ADD FALHA COMPUTED BY (10 / (VIN_CODIGO - 3))");
                        f.folder.write("txt/vinhetas.txt", previousList);
                    },
                    "divide", "txt/vinhetas.txt", previousList},
        FailureCase{"ListNameHeldByAFolder",
                    [](const LibraryFixture& f) { f.folder.makeFolder("txt/vinhetas.txt/inside"); },
                    "vinhetas.txt", "txt/vinhetas.txt", QByteArray()},
        FailureCase{"NoTxtFolder", [](const LibraryFixture&) {}, "vinhetas.txt", nullptr, QByteArray()}),
    testing_support::CaseName());

TEST_F(GeraTxtVinhetas, WorkStartsOnceWhicheverWayItIsStarted)
{
    addJingles({example(8)});
    folder.makeFolder("txt");
    TDMBanco banco;
    TDM_GeraTxtVinhetas dataModule(banco);
    TFVinhetas window(&dataModule);
    auto* button = window.findChild<QPushButton*>("SBVinhetas");
    ASSERT_NE(button, nullptr);

    button->click();
    EXPECT_TRUE(ui::Application::terminated());
    EXPECT_EQ(folder.read("txt/vinhetas.txt"), exampleLine("8"));

    // Neither the activation nor another click writes the list again.
    QFile::remove(folder.file("txt/vinhetas.txt"));
    ui::Application::clearTerminate();
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    button->click();
    EXPECT_FALSE(folder.exists("txt/vinhetas.txt"));
    EXPECT_FALSE(ui::Application::terminated());
}

TEST_F(GeraTxtVinhetas, WindowIsASmallFixedCopyingWindow)
{
    TDMBanco banco;
    TDM_GeraTxtVinhetas dataModule(banco);
    TFVinhetas window(&dataModule);

    EXPECT_EQ(window.windowTitle(), "Copiando...");
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed border";
    EXPECT_LE(window.width(), 400);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinMaxButtonsHint);
    auto* animation = window.findChild<ui::Animation*>("AnimaVinheta");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->geometry(), window.rect());
    EXPECT_FALSE(animation->isActive());
    EXPECT_TRUE(animation->isHidden());
    auto* button = window.findChild<QPushButton*>("SBVinhetas");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Importar Txt");
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(dataModule.TB_Vinhetas->isOpen()) << "opened when the data module is created";
}

// The real program.
TEST_F(GeraTxtVinhetas, ExecutableWritesTheListOrFailsWithStatusOne)
{
    addJingles({example(12), example(-1)});
    folder.makeFolder("txt");

    auto written = folder.run({"GERATXTVINHETAS"});
    EXPECT_TRUE(written.finished);
    EXPECT_EQ(written.exitCode, 0) << written.errors.toStdString();
    EXPECT_EQ(folder.read("txt/vinhetas.txt"), exampleLine("-1") + exampleLine("12"));

    QFile::remove(folder.file("txt/vinhetas.txt"));
    folder.makeFolder("txt/vinhetas.txt");
    auto failed = folder.run({"GERATXTVINHETAS"});
    EXPECT_TRUE(failed.finished);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.errors.contains("vinhetas.txt")) << failed.errors.toStdString();
    EXPECT_TRUE(QFileInfo(folder.file("txt/vinhetas.txt")).isDir());
}

// ---- the real program on a full disk ---------------------------------------

struct FullDiskCase : testing_support::NamedCase {
    int freeKiB; // left free on the disk before the run
};

class JingleListOnAFullDisk : public GeraTxtVinhetas, public ::testing::WithParamInterface<FullDiskCase> {};

// The txt folder is a small file system of its own, filled up before the run:
// a mount in namespaces of the run's own, so no privilege is needed.
TEST_P(JingleListOnAFullDisk, NamesTheFileAndTheSystemsReason)
{
    if (QProcess::execute(QStringLiteral("unshare"), {"-Urm", "true"}) != 0)
        GTEST_SKIP() << "no user and mount namespaces to make a small file system in";
    QList<Jingle> rows;
    for (int code = 1; code <= 400; ++code) // 131,600 bytes: more than the disk holds
        rows << example(code);
    addJingles(rows);
    folder.makeFolder("txt");
    folder.write("anterior.txt", previousList);
    folder.copyExecutable();
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=128k tmpfs txt || exit 90\n"
        "cp anterior.txt txt/vinhetas.txt || exit 91\n"
        "dd if=/dev/zero of=txt/cheio bs=1k 2>/dev/null\n"
        "rm txt/cheio\n"
        "dd if=/dev/zero of=txt/cheio bs=1k count=$(( $(df -k --output=avail txt | tail -1) - %1 )) 2>/dev/null\n"
        "./sonavex-util GERATXTVINHETAS\n"
        "status=$?\n"
        "cp txt/vinhetas.txt depois.txt\n"
        "ls -A txt > restou.txt\n"
        "exit $status\n")
                               .arg(GetParam().freeKiB);

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The engine's shared lock folder belongs to a user the namespace does
    // not know; the run has the databases to itself and keeps its locks here.
    folder.makeFolder("lock");
    environment.insert("FIREBIRD_LOCK", folder.file("lock"));
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(folder.path());
    run.start(QStringLiteral("unshare"), {"-Urm", "sh", "-c", script});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(run.readAllStandardError());

    EXPECT_EQ(run.exitCode(), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(folder.file("txt/vinhetas.txt"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(qt_error_string(ENOSPC))) << errors.toStdString();
    EXPECT_EQ(folder.read("depois.txt"), previousList) << "the previous list stays";
    EXPECT_EQ(folder.read("restou.txt"), "cheio\nvinhetas.txt\n") << "no temporary file stays behind";
}

INSTANTIATE_TEST_SUITE_P(Cases, JingleListOnAFullDisk,
                         ::testing::Values(FullDiskCase{"NoRoomAtAll", 0}, FullDiskCase{"RoomForPartOfTheList", 40}),
                         testing_support::CaseName());

} // namespace
