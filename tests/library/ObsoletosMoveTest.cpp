#include "ObsoletosFixture.h"

#include "support/NamedCase.h"
#include "ui/Application.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Everything under the program folder except the databases, the INI files,
// the program and the txt folder: "path=content" for files, "path->target"
// for links, "path/" for empty folders.
QStringList treeOf(const QString& root, const QString& relative = QString())
{
    static const QStringList skipped = {"audio.fdb", "adm.fdb", "BaseAudio.ini", "BaseAdm.ini", "sonavex-util"};
    QStringList lines;
    const QString path = relative.isEmpty() ? root : root + "/" + relative;
    const QStringList names =
        QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (names.isEmpty() && !relative.isEmpty())
        lines << relative + "/";
    for (const QString& name : names) {
        const QString entry = relative.isEmpty() ? name : relative + "/" + name;
        if (relative.isEmpty() && (skipped.contains(name) || name.compare("txt", Qt::CaseInsensitive) == 0))
            continue;
        const QFileInfo info(root + "/" + entry);
        if (info.isSymLink()) {
            char target[4096];
            const ssize_t length = ::readlink(QFile::encodeName(info.filePath()).constData(), target, sizeof target);
            lines << entry + "->" + QString::fromLocal8Bit(target, length < 0 ? 0 : int(length));
        } else if (info.isDir()) {
            lines << treeOf(root, entry);
        } else {
            QFile file(info.filePath());
            file.open(QIODevice::ReadOnly);
            lines << entry + "=" + QString::fromUtf8(file.readAll());
        }
    }
    lines.sort();
    return lines;
}

// A file that stays where it was (it holds its own path).
QString same(const QString& path)
{
    return path + "=" + path;
}

// A file that moved into Obsoletos.
QString moved(const QString& path)
{
    return "Obsoletos/" + QFileInfo(path).fileName() + "=" + path;
}

struct MoveCase : testing_support::NamedCase {
    QList<QByteArray> list;   // file names in txt/Comerciais.txt
    QList<Jingle> jingles;
    QStringList files;        // files made holding their own path; "x/" makes an empty folder
    int count;
    QStringList after;        // the tree afterwards
};

Jingle jingle(qlonglong code, const QVariant& tipo, const QByteArray& arquivo)
{
    return Jingle{code, QByteArray("Vinheta"), QByteArray("00:10"), tipo, arquivo, {}, 10};
}

class ObsoletosMove : public ObsoletosFixture, public ::testing::WithParamInterface<MoveCase> {
public:
    void make(const QStringList& files) const
    {
        for (const QString& file : files) {
            if (file.endsWith('/'))
                folder.makeFolder(file);
            else
                put(file, file.toUtf8());
        }
    }
};

TEST_P(ObsoletosMove, MovesWhatNoListNames)
{
    const MoveCase& c = GetParam();
    QByteArray list;
    for (const QByteArray& name : c.list)
        list += listLine(name);
    folder.write("txt/Comerciais.txt", list);
    addJingles(c.jingles);
    make(c.files);

    Session session;
    const QStringList shown = press(session);

    EXPECT_EQ(shown, QStringList{countText(c.count)});
    QStringList expected = c.after;
    expected.sort();
    EXPECT_EQ(treeOf(folder.path()), expected);
    EXPECT_TRUE(session.window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObsoletosMove,
    ::testing::Values(
        MoveCase{"NothingObsolete",
                 {"a.mp3"},
                 {jingle(1, QByteArray("V"), "v.mp3"), jingle(2, QByteArray("S"), "s.mp3"),
                  jingle(3, QByteArray("L"), "l.mp3")},
                 {"Comerciais/a.mp3", "Vinhetas/v.mp3", "Trilhas/s.mp3", "Locucoes/l.mp3"},
                 0,
                 {same("Comerciais/a.mp3"), same("Vinhetas/v.mp3"), same("Trilhas/s.mp3"), same("Locucoes/l.mp3"),
                  "Obsoletos/"}},
        MoveCase{"CaseBlindMatching",
                 {"SPOT.MP3", "Outro Nome.wav"},
                 {jingle(1, QByteArray("V"), "JINGLE.mp3")},
                 {"Comerciais/spot.mp3", "Comerciais/outro nome.WAV", "Comerciais/solto.mp3", "Vinhetas/jingle.MP3"},
                 1,
                 {same("Comerciais/spot.mp3"), same("Comerciais/outro nome.WAV"), moved("Comerciais/solto.mp3"),
                  same("Vinhetas/jingle.MP3")}},
        MoveCase{"ExactSpellingGoesFirst",
                 {"spot.mp3"},
                 {},
                 {"Comerciais/Spot.mp3", "Comerciais/spot.mp3"},
                 1,
                 {same("Comerciais/spot.mp3"), moved("Comerciais/Spot.mp3")}},
        MoveCase{"TypeLetterComparedExactly",
                 {},
                 {jingle(1, QByteArray("v"), "a.mp3"), jingle(2, QByteArray("S"), "b.mp3"),
                  jingle(3, QByteArray("X"), "c.mp3"), jingle(4, QByteArray("V"), "d.mp3"),
                  jingle(5, QVariant(), "e.mp3"), jingle(6, QByteArray("L"), "f.mp3")},
                 {"Vinhetas/a.mp3", "Vinhetas/b.mp3", "Trilhas/b.mp3", "Locucoes/c.mp3", "Trilhas/d.mp3",
                  "Vinhetas/d.mp3", "Comerciais/e.mp3", "Locucoes/f.mp3"},
                 5,
                 {moved("Vinhetas/a.mp3"), moved("Vinhetas/b.mp3"), same("Trilhas/b.mp3"), moved("Locucoes/c.mp3"),
                  moved("Trilhas/d.mp3"), same("Vinhetas/d.mp3"), moved("Comerciais/e.mp3"),
                  same("Locucoes/f.mp3"), "Comerciais/"}},
        MoveCase{"ListedTwiceAndListedButMissing",
                 {"a.mp3", "A.MP3", "a.mp3", "falta.mp3"},
                 {jingle(1, QByteArray("V"), "falta.mp3")},
                 {"Comerciais/a.mp3"},
                 0,
                 {same("Comerciais/a.mp3"), "Obsoletos/"}},
        MoveCase{"SubfoldersMoveWithTheirContents",
                 {"pasta"},
                 {},
                 {"Comerciais/pasta/dentro.mp3", "Comerciais/pasta/sub/fundo.mp3", "Vinhetas/ocupada/x.mp3",
                  "Obsoletos/ocupada/y.mp3", "Trilhas/vazia/"},
                 2,
                 {"Obsoletos/pasta/dentro.mp3=Comerciais/pasta/dentro.mp3",
                  "Obsoletos/pasta/sub/fundo.mp3=Comerciais/pasta/sub/fundo.mp3", same("Vinhetas/ocupada/x.mp3"),
                  same("Obsoletos/ocupada/y.mp3"), "Obsoletos/vazia/", "Comerciais/", "Trilhas/"}},
        MoveCase{"DotNamesLeftAlone",
                 {},
                 {},
                 {"Comerciais/.oculto", "Comerciais/.git/config", "Vinhetas/..duplo", "Comerciais/normal.mp3"},
                 1,
                 {same("Comerciais/.oculto"), same("Comerciais/.git/config"), same("Vinhetas/..duplo"),
                  moved("Comerciais/normal.mp3")}},
        MoveCase{"SameNameInTwoFoldersLaterFolderWins",
                 {},
                 {},
                 {"Comerciais/x.mp3", "Vinhetas/x.mp3", "Trilhas/y.mp3", "Locucoes/y.mp3"},
                 4,
                 {"Obsoletos/x.mp3=Vinhetas/x.mp3", "Obsoletos/y.mp3=Locucoes/y.mp3", "Comerciais/", "Vinhetas/",
                  "Trilhas/", "Locucoes/"}},
        MoveCase{"NamesDifferingOnlyInCaseAreTwoFiles",
                 {},
                 {},
                 {"Comerciais/X.mp3", "Comerciais/x.mp3", "Trilhas/Y.MP3", "Locucoes/y.mp3", "Obsoletos/Z.mp3",
                  "Comerciais/z.mp3"},
                 5,
                 {moved("Comerciais/X.mp3"), moved("Comerciais/x.mp3"), moved("Trilhas/Y.MP3"),
                  moved("Locucoes/y.mp3"), same("Obsoletos/Z.mp3"), moved("Comerciais/z.mp3"), "Comerciais/",
                  "Trilhas/", "Locucoes/"}},
        MoveCase{"FileLeftByAnEarlierRunReplaced",
                 {},
                 {},
                 {"Obsoletos/a.mp3", "Obsoletos/b.mp3", "Comerciais/a.mp3", "Comerciais/b.mp3"},
                 2,
                 {moved("Comerciais/a.mp3"), moved("Comerciais/b.mp3"), "Comerciais/"}},
        MoveCase{"FolderTakesTheNameOfAFile",
                 {},
                 {},
                 {"Obsoletos/pasta", "Comerciais/pasta/dentro.mp3"},
                 1,
                 {"Obsoletos/pasta/dentro.mp3=Comerciais/pasta/dentro.mp3", "Comerciais/"}},
        MoveCase{"EntryThatCannotMoveIsSkipped",
                 {},
                 {},
                 {"Obsoletos/b.mp3/dentro.mp3", "Comerciais/b.mp3", "Comerciais/c.mp3", "Obsoletos/vazia/",
                  "Vinhetas/vazia"},
                 1,
                 {same("Obsoletos/b.mp3/dentro.mp3"), same("Comerciais/b.mp3"), moved("Comerciais/c.mp3"),
                  "Obsoletos/vazia/", same("Vinhetas/vazia")}},
        MoveCase{"NamesWithFolderPartsMatchNothing",
                 {"../fora.mp3", "/etc/hostname", "sub/a.mp3", "..", "."},
                 {jingle(1, QByteArray("V"), "../Comerciais/k.mp3"), jingle(2, QByteArray("V"), "..\\fora.mp3"),
                  jingle(3, QByteArray("V"), "../Vinhetas/v.mp3")},
                 {"fora.mp3", "Comerciais/k.mp3", "Comerciais/sub/a.mp3", "Vinhetas/v.mp3"},
                 3,
                 {same("fora.mp3"), moved("Comerciais/k.mp3"), "Obsoletos/sub/a.mp3=Comerciais/sub/a.mp3",
                  moved("Vinhetas/v.mp3"), "Comerciais/", "Vinhetas/"}},
        MoveCase{"MissingAudioFoldersAndObsoletosCreated",
                 {},
                 {},
                 {"Comerciais/a.mp3"},
                 1,
                 {moved("Comerciais/a.mp3"), "Comerciais/"}},
        MoveCase{"FoldersFoundInAnyCase",
                 {"A.mp3"},
                 {},
                 {"comerciais/a.mp3", "comerciais/b.mp3", "VINHETAS/c.mp3", "OBSOLETOS/velho.mp3"},
                 2,
                 {same("comerciais/a.mp3"), "OBSOLETOS/b.mp3=comerciais/b.mp3", "OBSOLETOS/c.mp3=VINHETAS/c.mp3",
                  same("OBSOLETOS/velho.mp3"), "VINHETAS/"}},
        MoveCase{"ObsoletosHeldByAFile",
                 {},
                 {},
                 {"Obsoletos", "Comerciais/a.mp3"},
                 0,
                 {same("Obsoletos"), same("Comerciais/a.mp3")}}),
    testing_support::CaseName());

class ObsoletosPress : public ObsoletosFixture {};

TEST_F(ObsoletosPress, SecondPressMovesOnlyWhatIsNew)
{
    folder.write("txt/Comerciais.txt", listLine("fica.mp3"));
    put("Comerciais/fica.mp3");
    put("Comerciais/vai.mp3");
    put("Trilhas/vai2.mp3");
    Session session;

    EXPECT_EQ(press(session), QStringList{countText(2)});
    EXPECT_EQ(press(session), QStringList{countText(0)});
    put("Locucoes/nova.mp3");
    EXPECT_EQ(press(session), QStringList{countText(1)});
    EXPECT_EQ(entries("Obsoletos"), (QStringList{"nova.mp3", "vai.mp3", "vai2.mp3"}));
    EXPECT_EQ(entries("Comerciais"), QStringList{"fica.mp3"});
    EXPECT_TRUE(session.window->findChild<QPushButton*>("SBMoveObsoletos")->isEnabled());
}

TEST_F(ObsoletosPress, HiddenAndSystemEntriesAreCandidatesToo)
{
    folder.write("txt/Comerciais.txt", "");
    put("Comerciais/sem acesso.mp3");
    ASSERT_TRUE(QFile::setPermissions(folder.file("Comerciais/sem acesso.mp3"), {}));
    ASSERT_EQ(::symlink("nao-existe.mp3", QFile::encodeName(folder.file("Comerciais/quebrado.mp3")).constData()), 0);
    put("fora.mp3", "fora");
    folder.makeFolder("Vinhetas");
    ASSERT_EQ(::symlink(QFile::encodeName(folder.file("fora.mp3")).constData(),
                        QFile::encodeName(folder.file("Vinhetas/atalho.mp3")).constData()),
              0);
    folder.makeFolder("Locucoes");
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file("Locucoes/fila")).constData(), 0600), 0);
    Session session;

    EXPECT_EQ(press(session), QStringList{countText(4)});
    EXPECT_EQ(entries("Obsoletos"), (QStringList{"atalho.mp3", "fila", "quebrado.mp3", "sem acesso.mp3"}));
    EXPECT_EQ(folder.read("fora.mp3"), "fora") << "a link moves, not what it points to";
    EXPECT_TRUE(QFileInfo(folder.file("Obsoletos/atalho.mp3")).isSymLink());
}

// Obsoletos on another file system: entries are copied and then removed.
TEST_F(ObsoletosPress, MovesAcrossFileSystemsLosingNothing)
{
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/obsoletos-XXXXXX"));
    ASSERT_TRUE(elsewhere.isValid());
    if (!putObsoletosOnAnotherFileSystem(elsewhere.path()))
        GTEST_SKIP() << "/dev/shm is on the same file system here";
    folder.write("txt/Comerciais.txt", "");
    put("Comerciais/grande.mp3", QByteArray(3 * 1024 * 1024, 'g'));
    const QDateTime stamp(QDate(2020, 5, 17), QTime(10, 30));
    {
        QFile file(folder.file("Comerciais/grande.mp3"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    put("Vinhetas/pasta/sub/dentro.mp3", "dentro");
    put("Vinhetas/pasta/.oculto", "oculto");
    ASSERT_TRUE(QFile::link("sub/dentro.mp3", folder.file("Vinhetas/pasta/atalho")));
    put("Obsoletos/ocupada/x.mp3", "x");
    put("Trilhas/ocupada", "trilha");
    // Files of those names left by an earlier run give way.
    put("Obsoletos/grande.mp3", "velho");
    put("Obsoletos/pasta", "velho");
    Session session;

    EXPECT_EQ(press(session), QStringList{countText(2)});
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"grande.mp3", "ocupada", "pasta"}))
        << "no temporary copy stays behind";
    EXPECT_EQ(folder.read("Obsoletos/grande.mp3"), QByteArray(3 * 1024 * 1024, 'g'));
    EXPECT_EQ(QFileInfo(folder.file("Obsoletos/grande.mp3")).lastModified(), stamp);
    EXPECT_EQ(folder.read("Obsoletos/pasta/sub/dentro.mp3"), "dentro");
    EXPECT_EQ(folder.read("Obsoletos/pasta/.oculto"), "oculto");
    EXPECT_EQ(QFileInfo(folder.file("Obsoletos/pasta/atalho")).symLinkTarget(),
              QFileInfo(folder.file("Obsoletos/pasta/sub/dentro.mp3")).absoluteFilePath());
    EXPECT_TRUE(entries("Comerciais").isEmpty());
    EXPECT_TRUE(entries("Vinhetas").isEmpty());
    EXPECT_EQ(folder.read("Trilhas/ocupada"), "trilha") << "a folder of that name stands in Obsoletos";
}

// A move that fails: the file of that name already in Obsoletos stays as it
// was, the entry that could not come stays where it was, no temporary copy is
// left, and only the moves that happened are counted. Every case has
// Obsoletos/b.mp3 ("velho") and an obsolete Trilhas/ok.mp3 that moves.
struct FailedMoveCase : testing_support::NamedCase {
    bool refusedToRootToo;   // false: a permission the super-user is never refused
    bool acrossFileSystems;  // Obsoletos on another file system than the audio folders
    std::function<void(const ObsoletosFixture&)> prepare;
    QStringList obsoletos;   // Obsoletos afterwards
    const char* stays;       // the entry that could not move, still in its place (or null)
    int count;
};

class ObsoletosFailedMove : public ObsoletosFixture, public ::testing::WithParamInterface<FailedMoveCase> {
protected:
    void TearDown() override
    {
        // A folder made read-only by a case is opened again so that it can be cleaned up.
        if (folder.exists("Comerciais"))
            QFile::setPermissions(folder.file("Comerciais"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ObsoletosFixture::TearDown();
    }
};

TEST_P(ObsoletosFailedMove, LeavesBothFilesAndCountsOnlyRealMoves)
{
    const FailedMoveCase& c = GetParam();
    if (!c.refusedToRootToo && ::geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not stop the super-user";
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/obsoletos-XXXXXX"));
    if (c.acrossFileSystems) {
        ASSERT_TRUE(elsewhere.isValid());
        if (!putObsoletosOnAnotherFileSystem(elsewhere.path()))
            GTEST_SKIP() << "/dev/shm is on the same file system here";
    }
    folder.write("txt/Comerciais.txt", "");
    put("Obsoletos/b.mp3", "velho");
    put("Trilhas/ok.mp3", "ok");
    c.prepare(*this);
    Session session;

    EXPECT_EQ(press(session), QStringList{countText(c.count)});

    QStringList expected = c.obsoletos;
    expected.sort();
    EXPECT_EQ(treeOf(QFileInfo(folder.file("Obsoletos")).canonicalFilePath()), expected);
    if (c.stays) {
        struct stat info;
        EXPECT_EQ(::lstat(QFile::encodeName(folder.file(c.stays)).constData(), &info), 0) << c.stays;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObsoletosFailedMove,
    ::testing::Values(
        FailedMoveCase{"SourceFolderNotWritable", false, false,
                       [](const ObsoletosFixture& f) {
                           f.put("Comerciais/b.mp3", "novo");
                           ASSERT_TRUE(QFile::setPermissions(f.folder.file("Comerciais"),
                                                             QFileDevice::ReadOwner | QFileDevice::ExeOwner));
                       },
                       {"b.mp3=velho", "ok.mp3=ok"}, "Comerciais/b.mp3", 1},
        // Vinhetas leads into a folder of Comerciais that moves first: the
        // jingle listed in it is gone from its place when its turn comes.
        FailedMoveCase{"SourceGoneBeforeItsTurn", true, false,
                       [](const ObsoletosFixture& f) {
                           f.put("Comerciais/pasta/b.mp3", "novo");
                           ASSERT_TRUE(QFile::link("Comerciais/pasta", f.folder.file("Vinhetas")));
                       },
                       {"b.mp3=velho", "ok.mp3=ok", "pasta/b.mp3=novo"}, nullptr, 2},
        // A pipe cannot be copied to another file system.
        FailedMoveCase{"CopyAcrossFileSystemsFails", true, true,
                       [](const ObsoletosFixture& f) {
                           f.folder.makeFolder("Locucoes");
                           ASSERT_EQ(::mkfifo(QFile::encodeName(f.folder.file("Locucoes/b.mp3")).constData(), 0600),
                                     0);
                       },
                       {"b.mp3=velho", "ok.mp3=ok"}, "Locucoes/b.mp3", 1},
        // The copy is complete at its place, then the source cannot be removed.
        FailedMoveCase{"SourceFolderNotWritableAcrossFileSystems", false, true,
                       [](const ObsoletosFixture& f) {
                           f.put("Comerciais/b.mp3", "novo");
                           ASSERT_TRUE(QFile::setPermissions(f.folder.file("Comerciais"),
                                                             QFileDevice::ReadOwner | QFileDevice::ExeOwner));
                       },
                       {"b.mp3=velho", "ok.mp3=ok"}, "Comerciais/b.mp3", 1}),
    testing_support::CaseName());

TEST_F(ObsoletosPress, DatabaseErrorWhileReadingTheRowsMovesNothing)
{
    audio->execute("ALTER TABLE TB_DISPOSITIVO ADD FALHA COMPUTED BY (10 / (DIS_CODIGO - 999))");
    folder.write("txt/Comerciais.txt", listLine("a.mp3"));
    put("Comerciais/a.mp3");
    put("Comerciais/b.mp3");
    Session session;
    ASSERT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
    audio->execute("INSERT INTO TB_DISPOSITIVO (DIS_CODIGO, DIS_ARQUIVO) VALUES (999, 'x.mp3')");

    const QStringList shown = press(session);

    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("divide")) << shown[0].toStdString();
    EXPECT_EQ(answers->boxes().last().icon, ui::MessageBox::Icon::Error);
    EXPECT_EQ(entries("Comerciais"), (QStringList{"a.mp3", "b.mp3"}));
    EXPECT_FALSE(folder.exists("Obsoletos"));
}

TEST_F(ObsoletosPress, WindowAndClosingEndTheRun)
{
    folder.write("txt/Comerciais.txt", "");
    Session session;
    TFrmMoveObsoletos& window = *session.window;

    EXPECT_EQ(window.windowTitle(), "Dispositivos usados");
    struct ButtonCase {
        const char* name;
        const char* caption;
    };
    for (const ButtonCase& b : {ButtonCase{"SBMoveObsoletos", "Mover arquivos"}, ButtonCase{"SBFechar", "Fechar"}}) {
        auto* button = window.findChild<QPushButton*>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_TRUE(button->font().bold());
    }
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(window.frameGeometry().center().y() - screen.center().y()), 1);

    EXPECT_FALSE(ui::Application::terminated());
    QTest::mouseClick(window.findChild<QPushButton*>("SBFechar"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(ui::Application::terminated());
}

// The real program: the list is reloaded when the window opens, and the
// window then waits for the operator (on the offscreen platform nobody comes).
TEST_F(ObsoletosPress, ExecutableReloadsTheListAndWaits)
{
    addDevices({"antigo.mp3"});
    folder.write("txt/Comerciais.txt", listLine("novo.mp3", "Novo") + listLine("outro.mp3", "Outro"));
    put("Comerciais/solto.mp3");

    auto result = folder.run({"MOVEROBSOLETOS"}, 8000);

    EXPECT_FALSE(result.finished) << "the window waits for the operator: " << result.errors.toStdString();
    EXPECT_FALSE(result.errors.contains("[")) << "no message box: " << result.errors.toStdString();
    EXPECT_EQ(deviceFiles(), (QList<QByteArray>{"novo.mp3", "outro.mp3"}));
    EXPECT_EQ(entries("Comerciais"), QStringList{"solto.mp3"}) << "nothing moves before the button is pressed";
}

} // namespace
