#include "ObsoletosFixture.h"

#include "fb/Dataset.h"
#include "core/Ansi.h"
#include "support/NamedCase.h"

#include <QTableView>

#include <functional>

namespace {

// A row of TB_DISPOSITIVO as "code|file|name|tempo|tipo", "<null>" for NULL.
QList<QByteArray> storedDevices(const testing_support::TestDatabase& audio)
{
    QList<QByteArray> rows;
    for (const QVariantList& row : audio.rows(
             "SELECT DIS_CODIGO, DIS_ARQUIVO, DIS_NOME, DIS_TEMPO, DIS_TIPO FROM TB_DISPOSITIVO ORDER BY DIS_CODIGO")) {
        QByteArrayList parts;
        for (const QVariant& value : row)
            parts << (value.isNull() ? QByteArray("<null>") : value.toByteArray());
        rows << parts.join('|');
    }
    return rows;
}

struct ReloadCase : testing_support::NamedCase {
    QByteArray list;
    QList<QByteArray> rows; // "code|file|name|tempo|tipo"; keys follow GEN_DISPOSITIVO from 40
    const char* listName = "txt/Comerciais.txt";
};

class ObsoletosReload : public ObsoletosFixture, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ObsoletosReload, ReplacesTheCommercialsInUseWithTheList)
{
    const ReloadCase& c = GetParam();
    addDevices({"antigo.mp3"});
    audio->execute("SET GENERATOR GEN_DISPOSITIVO TO 40");
    folder.write(c.listName, c.list);

    Session session;

    EXPECT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
    EXPECT_EQ(storedDevices(*audio), c.rows);
    // The grid shows the table as now stored.
    QStringList files;
    for (const QByteArray& row : c.rows) {
        const QByteArray file = row.split('|')[1];
        files << (file == "<null>" ? QString() : core::Ansi::decode(file));
    }
    EXPECT_EQ(gridTexts(session, "DBGridDispositivo"), files);
}

const QByteArray ninety = QByteArray("n").repeated(86) + ".mp3";
const QByteArray longLine = QByteArray("0123456789").repeated(10000);

INSTANTIATE_TEST_SUITE_P(
    Lists, ObsoletosReload,
    ::testing::Values(
        ReloadCase{"TwoLinesInFileOrder",
                   ObsoletosFixture::listLine("padaria.mp3", "Padaria P\xe3o Quente") +
                       ObsoletosFixture::listLine("Bazar Central.WAV", "Bazar"),
                   {"41|padaria.mp3|Padaria P\xe3o Quente|<null>|C", "42|Bazar Central.WAV|Bazar|<null>|C"}},
        ReloadCase{"ExactlyNinetyCharacters", ninety + "\r\n", {"41|" + ninety + "|<null>|<null>|C"}},
        ReloadCase{"PastColumn135Dropped",
                   "x.mp3" + QByteArray(85, ' ') + QByteArray("D").repeated(45) + "IGNORADO\r\n",
                   {"41|x.mp3|" + QByteArray("D").repeated(45) + "|<null>|C"}},
        ReloadCase{"SlicesTrimmedOfBlanksAndControls",
                   "  \tspot.mp3\x01" + QByteArray(77, ' ') + "\t Nome  do cliente \x02\r\n",
                   {"41|spot.mp3|Nome  do cliente|<null>|C"}},
        ReloadCase{"EmptyLineEndsTheList",
                   ObsoletosFixture::listLine("a.mp3") + "\r\n" + ObsoletosFixture::listLine("b.mp3"),
                   {"41|a.mp3|Cliente|<null>|C"}},
        ReloadCase{"EmptyFile", "", {}},
        ReloadCase{"FirstLineEmpty", "\r\n" + ObsoletosFixture::listLine("a.mp3"), {}},
        ReloadCase{"BlankLineIsNoEmptyLine", "   \r\nb.mp3", {"41|<null>|<null>|<null>|C", "42|b.mp3|<null>|<null>|C"}},
        ReloadCase{"LineFeedsAndNoEndAtTheEnd", "a.mp3\nb.mp3\rc.mp3", {"41|a.mp3|<null>|<null>|C",
                                                                       "42|b.mp3|<null>|<null>|C",
                                                                       "43|c.mp3|<null>|<null>|C"}},
        ReloadCase{"BinaryBytesAndAHugeLine",
                   "\x01\x02" + QByteArray("bin\x00\x7f\xff", 6) + "\r\n" + longLine + "\r\n",
                   {"41|" + QByteArray("bin\x00\x7f\xff", 6) + "|<null>|<null>|C",
                    "42|" + longLine.left(90) + "|" + longLine.mid(90, 45) + "|<null>|C"}},
        ReloadCase{"ListNameInAnotherCase", ObsoletosFixture::listLine("a.mp3"), {"41|a.mp3|Cliente|<null>|C"},
                   "TXT/comerciais.TXT"}),
    testing_support::CaseName());

// A reload that fails changes nothing: TB_DISPOSITIVO keeps its rows, the
// error is shown, the window opens, and "Mover arquivos" still protects the
// commercials those rows name.
struct ReloadFailureCase : testing_support::NamedCase {
    std::function<void(const ObsoletosFixture&)> prepare;
    const char* errorText;
};

class ObsoletosReloadFailure : public ObsoletosFixture, public ::testing::WithParamInterface<ReloadFailureCase> {};

TEST_P(ObsoletosReloadFailure, KeepsTheRowsAndProtectsTheirFiles)
{
    const ReloadFailureCase& c = GetParam();
    addDevices({"antigo.mp3", "outro.MP3"});
    put("Comerciais/antigo.mp3");
    put("Comerciais/OUTRO.mp3");
    put("Comerciais/solto.mp3");
    c.prepare(*this);

    Session session;

    ASSERT_EQ(answers->texts().size(), 1);
    EXPECT_TRUE(answers->texts()[0].contains(QString::fromUtf8(c.errorText))) << answers->texts()[0].toStdString();
    EXPECT_EQ(answers->boxes()[0].icon, ui::MessageBox::Icon::Error);
    EXPECT_TRUE(session.window->isVisible());
    EXPECT_EQ(deviceFiles(), (QList<QByteArray>{"antigo.mp3", "outro.MP3"}));
    EXPECT_EQ(gridTexts(session, "DBGridDispositivo"), (QStringList{"antigo.mp3", "outro.MP3"}))
        << "the grid shows the table as it stands";

    EXPECT_EQ(press(session), QStringList{countText(1)});
    EXPECT_EQ(entries("Comerciais"), (QStringList{"OUTRO.mp3", "antigo.mp3"}));
    EXPECT_EQ(entries("Obsoletos"), QStringList{"solto.mp3"});
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ObsoletosReloadFailure,
    ::testing::Values(
        ReloadFailureCase{"MissingListFile", [](const ObsoletosFixture&) {}, "File not found"},
        ReloadFailureCase{"ListNameHeldByAFolder",
                          [](const ObsoletosFixture& f) { f.folder.makeFolder("txt/Comerciais.txt"); },
                          "File not found"},
        ReloadFailureCase{"DatabaseRefusesARowHalfway",
                          [](const ObsoletosFixture& f) {
                              f.audio->execute("CREATE EXCEPTION E_LISTA 'lista recusada'");
                              f.audio->execute("CREATE TRIGGER TG_RECUSA FOR TB_DISPOSITIVO BEFORE INSERT AS BEGIN "
                                               "IF (NEW.DIS_ARQUIVO = 'recusado.mp3') THEN EXCEPTION E_LISTA; END");
                              f.folder.write("txt/Comerciais.txt",
                                             ObsoletosFixture::listLine("novo.mp3") +
                                                 ObsoletosFixture::listLine("recusado.mp3") +
                                                 ObsoletosFixture::listLine("solto.mp3"));
                          },
                          "lista recusada"}),
    testing_support::CaseName());

class ObsoletosDataModule : public ObsoletosFixture {};

TEST_F(ObsoletosDataModule, GeneratorKeysAreTakenWhenRowsStart)
{
    audio->execute("SET GENERATOR GEN_DISPOSITIVO TO 7");
    folder.write("txt/Comerciais.txt", listLine("a.mp3") + listLine("b.mp3") + listLine("c.mp3"));

    Session session;

    EXPECT_EQ(audio->scalar("SELECT GEN_ID(GEN_DISPOSITIVO, 0) FROM RDB$DATABASE").toLongLong(), 10);
    QList<qlonglong> keys;
    for (const QVariantList& row : audio->rows("SELECT DIS_CODIGO FROM TB_DISPOSITIVO ORDER BY 1"))
        keys << row[0].toLongLong();
    EXPECT_EQ(keys, (QList<qlonglong>{8, 9, 10}));
}

TEST_F(ObsoletosDataModule, GridsShowBothTablesReadOnlyAndFetchOnDemand)
{
    QByteArray list;
    for (int i = 0; i < 600; ++i)
        list += listLine("spot" + QByteArray::number(i).rightJustified(3, '0') + ".mp3");
    folder.write("txt/Comerciais.txt", list);
    addJingles({Jingle{1, QByteArray("Can\xe7\xe3o da manh\xe3"), {}, QByteArray("V"), QByteArray("c.mp3"), {}, {}},
                Jingle{2, QVariant(), {}, QByteArray("S"), QByteArray("t.mp3"), {}, {}}});

    Session session;

    struct GridCase {
        const char* grid;
        const char* title;
    };
    for (const GridCase& g : {GridCase{"DBGridDispositivo", "Comerciais"},
                              GridCase{"DBGridVinhetas", "Vinhetas/Trilhas/Locuções"}}) {
        SCOPED_TRACE(g.grid);
        auto* grid = session.window->findChild<QTableView*>(g.grid);
        ASSERT_NE(grid, nullptr);
        QAbstractItemModel* model = grid->model();
        EXPECT_EQ(model->columnCount(), 1);
        EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8(g.title));
        EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                  Qt::AlignCenter);
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    }

    EXPECT_EQ(gridTexts(session, "DBGridVinhetas"), (QStringList{QString::fromUtf8("Canção da manhã"), QString()}));

    auto* dispositivos = session.window->findChild<QTableView*>("DBGridDispositivo")->model();
    EXPECT_LT(dispositivos->rowCount(), 600) << "rows are read as the grid needs them";
    while (dispositivos->canFetchMore({}))
        dispositivos->fetchMore({});
    ASSERT_EQ(dispositivos->rowCount(), 600);
    EXPECT_EQ(dispositivos->index(599, 0).data().toString(), "spot599.mp3");

    // Reopening the query starts the grid again from the table.
    session.dataModule->Q_Dispositivo->refresh();
    EXPECT_LT(dispositivos->rowCount(), 600);
    EXPECT_EQ(dispositivos->index(0, 0).data().toString(), "spot000.mp3");
}

} // namespace
