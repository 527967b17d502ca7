// The data link, the lookup list model and the data-aware widgets over real
// embedded databases.

#include "fb/DataSource.h"
#include "fb/Database.h"
#include "fb/Dataset.h"
#include "fb/Transaction.h"
#include "fb/UpdateSql.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"
#include "ui/DataButtonBar.h"
#include "ui/DataGridView.h"
#include "ui/DataLink.h"
#include "ui/DataLookupList.h"
#include "ui/LookupListModel.h"
#include "ui/MaskedTimeEdit.h"
#include "ui/ScriptedAnswerer.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using testing_support::TestDatabase;
using State = fb::Dataset::State;
using Kind = ui::DataButtonBar::Kind;

// Breaks 1..n on an embedded audio database, a query over them with update
// statements, and a second query over the block times as a list.
class DataWidgets : public ::testing::Test {
protected:
    void SetUp() override
    {
        audio = std::make_unique<TestDatabase>(dir.filePath("audio.fdb"), TestDatabase::Kind::Audio);
        database.setLocation(audio->location());
        transaction.setDatabase(&database);
        query.setDatabase(&database);
        query.setTransaction(&transaction);
        query.setSql({"SELECT BREAK_CODIGO, BREAK_BREAK FROM TB_BREAK ORDER BY BREAK_CODIGO"});
        update.insertSql = {"INSERT INTO TB_BREAK (BREAK_CODIGO, BREAK_BREAK) VALUES (:BREAK_CODIGO, :BREAK_BREAK)"};
        update.modifySql = {"UPDATE TB_BREAK SET BREAK_BREAK = :BREAK_BREAK WHERE BREAK_CODIGO = :OLD_BREAK_CODIGO"};
        update.deleteSql = {"DELETE FROM TB_BREAK WHERE BREAK_CODIGO = :OLD_BREAK_CODIGO"};
        query.setUpdateSql(&update);
        query.setGeneratorLink("BREAK_CODIGO", "GEN_BREAK");
        source.setDataset(&query);
        list.setDatabase(&database);
        list.setTransaction(&transaction);
        list.setSql({"SELECT BREAK_BREAK FROM TB_BREAK GROUP BY BREAK_BREAK"});
        listSource.setDataset(&list);
    }
    void TearDown() override
    {
        query.close();
        list.close();
        transaction.commit();
        database.close();
    }
    void addBreaks(int count, const char* time = nullptr)
    {
        audio->execute("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= " + QByteArray::number(count) +
                       ") DO BEGIN INSERT INTO TB_BREAK (BREAK_CODIGO, BREAK_BREAK) VALUES (:I, " +
                       (time ? QByteArray("'") + time + "'" : QByteArray("LPAD(MOD(:I, 24), 2, '0') || ':00'")) +
                       "); I = I + 1; END END");
    }

    QTemporaryDir dir;
    std::unique_ptr<TestDatabase> audio;
    fb::Database database;
    fb::Transaction transaction;
    fb::Dataset query;
    fb::UpdateSql update;
    fb::DataSource source;
    fb::Dataset list;
    fb::DataSource listSource;
    ui::ScriptedAnswerer answers;
};

TEST_F(DataWidgets, DataLinkFollowsTheStateOfItsDataset)
{
    addBreaks(2);
    ui::DataLink link(&source);
    int changes = 0;
    QObject::connect(&link, &ui::DataLink::stateChanged, [&] { ++changes; });
    EXPECT_FALSE(link.isActive());
    EXPECT_TRUE(link.isEmpty());
    EXPECT_FALSE(link.canModify());
    query.open();
    EXPECT_TRUE(link.isActive());
    EXPECT_EQ(link.state(), State::Browse);
    EXPECT_FALSE(link.isEmpty());
    EXPECT_TRUE(link.canModify());
    const int afterOpen = changes;
    EXPECT_GT(afterOpen, 0);
    query.edit();
    EXPECT_TRUE(link.isEditing());
    EXPECT_GT(changes, afterOpen);
    query.cancel();
    EXPECT_FALSE(link.isEditing());
    link.setReadOnly(true);
    EXPECT_FALSE(link.canModify());
    // Following the source to another dataset.
    fb::Dataset other;
    source.setDataset(&other);
    EXPECT_FALSE(link.isActive());
    source.setDataset(&query);
    EXPECT_TRUE(link.isActive());
    query.close();
    EXPECT_FALSE(link.isActive());
}

TEST_F(DataWidgets, LookupListModelListsTheKeyFieldAndFindsValues)
{
    addBreaks(30);
    ui::LookupListModel model(&listSource, "BREAK_BREAK");
    EXPECT_EQ(model.rowCount(), 0);
    list.open();
    // Checked from here on (the tester itself fetches while a reset is still in flight).
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    while (model.canFetchMore({}))
        model.fetchMore({});
    ASSERT_EQ(model.rowCount(), 24);
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("00:00"));
    EXPECT_EQ(model.index(23).data(Qt::UserRole).toByteArray(), QByteArray("23:00"));
    EXPECT_EQ(model.rowOf(QByteArray("10:00")), 10);
    EXPECT_EQ(model.rowOf(QByteArray("99:00")), -1);
    list.close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(DataWidgets, LookupListModelDecodesWindows1252)
{
    audio->execute("INSERT INTO TB_BREAK (BREAK_CODIGO, BREAK_BREAK) VALUES (1, '\xe7\xe3o')");
    ui::LookupListModel model(&listSource, "BREAK_BREAK");
    list.open();
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("ção"));
}

TEST_F(DataWidgets, LookupListPickMovesTheListAndSetsTheBoundField)
{
    addBreaks(5);
    query.open();
    list.open();
    ui::DataLookupList lookup;
    lookup.setListSource(&listSource, "BREAK_BREAK");
    lookup.setDataField(&source, "BREAK_BREAK");
    lookup.show();
    EXPECT_EQ(lookup.keyValue().toByteArray(), QByteArray("01:00")); // the bound row's value
    query.next();
    EXPECT_EQ(lookup.keyValue().toByteArray(), QByteArray("02:00"));
    lookup.setFocus();
    QTest::keyClick(&lookup, Qt::Key_Down);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(query.state(), State::Edit); // picking while browsing starts a change
    EXPECT_EQ(query.fieldByName("BREAK_BREAK").asBytes(), QByteArray("03:00"));
    query.post();
    EXPECT_EQ(query.fieldByName("BREAK_BREAK").asBytes(), QByteArray("03:00"));
}

TEST_F(DataWidgets, GridAndLookupListFollowTheirSourceToAnotherDataset)
{
    addBreaks(5);
    fb::Dataset reversed;
    reversed.setDatabase(&database);
    reversed.setTransaction(&transaction);
    reversed.setSql({"SELECT BREAK_CODIGO, BREAK_BREAK FROM TB_BREAK ORDER BY BREAK_CODIGO DESC"});
    query.open();
    reversed.open();
    list.open();
    ui::DataGridView grid;
    grid.setColumns({{"BREAK_CODIGO", "Código"}});
    grid.setDataSource(&source);
    ui::DataLookupList lookup;
    lookup.setListSource(&listSource, "BREAK_BREAK");
    lookup.setDataField(&source, "BREAK_BREAK");
    EXPECT_EQ(lookup.keyValue().toByteArray(), QByteArray("01:00"));

    source.setDataset(&reversed);
    EXPECT_EQ(grid.dataset(), &reversed);
    ASSERT_GT(grid.model()->rowCount(), 0);
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), QStringLiteral("5"));
    EXPECT_EQ(lookup.keyValue().toByteArray(), QByteArray("05:00"));
    query.next();
    EXPECT_EQ(lookup.keyValue().toByteArray(), QByteArray("05:00")) << "the old dataset still moves the list";
    reversed.next();
    EXPECT_EQ(lookup.keyValue().toByteArray(), QByteArray("04:00"));
    const int rows = grid.model()->rowCount();
    query.close();
    EXPECT_EQ(grid.model()->rowCount(), rows) << "closing the old dataset emptied the grid";
    reversed.close();
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST_F(DataWidgets, GridKeepsItsCurrentRowAndTheDatasetsInStep)
{
    addBreaks(1000);
    query.open();
    ui::DataGridView grid;
    grid.setColumns({{"BREAK_CODIGO", "Código"}, {"BREAK_BREAK", "Bloco"}});
    grid.setDataSource(&source);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QCoreApplication::processEvents(); // the view asks for its first screen of rows
    EXPECT_GT(grid.model()->rowCount(), 5);
    EXPECT_LT(query.fetchedRows(), 1000); // the first screen needs only the first rows
    EXPECT_EQ(grid.currentIndex().row(), 0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(3, 0)).center());
    EXPECT_EQ(query.currentRow(), 3);
    query.moveTo(700); // the dataset moves far ahead: the grid follows
    EXPECT_EQ(grid.currentIndex().row(), 700);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(700, {}));
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(query.currentRow(), 701);
    EXPECT_EQ(query.fieldByName("BREAK_CODIGO").asInteger(), 702);
}

TEST_F(DataWidgets, GridRebindsToAnotherSource)
{
    addBreaks(3);
    query.open();
    list.open();
    ui::DataGridView grid;
    grid.setColumns({{"BREAK_BREAK", "Bloco"}});
    grid.setDataSource(&source);
    query.fetchAll();
    EXPECT_EQ(grid.model()->rowCount(), 3);
    grid.setDataSource(&listSource);
    EXPECT_EQ(grid.dataSource(), &listSource);
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), QStringLiteral("01:00"));
}

TEST_F(DataWidgets, ButtonBarRunsClickHandlerBeforeActionThenAction)
{
    addBreaks(2);
    ui::DataButtonBar bar;
    bar.setDataSource(&source);
    for (Kind kind : {Kind::Insert, Kind::Edit, Kind::Cancel, Kind::Delete, Kind::Post})
        bar.addDataButton(kind, QStringLiteral("b%1").arg(int(kind)), QStringLiteral("hint"));
    bar.show();
    for (Kind kind : {Kind::Insert, Kind::Edit, Kind::Cancel, Kind::Delete, Kind::Post})
        EXPECT_FALSE(bar.button(kind)->isEnabled()) << "closed";
    query.open();
    query.fetchAll();
    QStringList order;
    bar.setClickHandler(Kind::Edit, [&] { order << "click"; });
    bar.setBeforeAction(Kind::Edit, [&] {
        order << "before";
        EXPECT_EQ(query.state(), State::Browse);
    });
    QTest::mouseClick(bar.button(Kind::Edit), Qt::LeftButton);
    EXPECT_EQ(order, (QStringList{"click", "before"}));
    EXPECT_EQ(query.state(), State::Edit);
    EXPECT_FALSE(bar.button(Kind::Edit)->isEnabled());
    EXPECT_TRUE(bar.button(Kind::Post)->isEnabled());
    QTest::mouseClick(bar.button(Kind::Cancel), Qt::LeftButton);
    EXPECT_EQ(query.state(), State::Browse);

    // A silent abort in the click handler cancels the action: no box, nothing deleted.
    bar.setClickHandler(Kind::Delete, [] { throw ui::Abort(); });
    QTest::mouseClick(bar.button(Kind::Delete), Qt::LeftButton);
    EXPECT_EQ(query.fetchedRows(), 2);
    EXPECT_TRUE(answers.boxes().isEmpty());
    // Without a handler delete asks nothing.
    bar.setClickHandler(Kind::Delete, nullptr);
    QTest::mouseClick(bar.button(Kind::Delete), Qt::LeftButton);
    EXPECT_EQ(query.fetchedRows(), 1);
    EXPECT_TRUE(answers.boxes().isEmpty());
    // An error of the action is shown with the database's text.
    QTest::mouseClick(bar.button(Kind::Insert), Qt::LeftButton);
    EXPECT_EQ(query.state(), State::Insert);
    query.fieldByName("BREAK_CODIGO").setValue(2); // already taken
    QTest::mouseClick(bar.button(Kind::Post), Qt::LeftButton);
    ASSERT_EQ(answers.boxes().size(), 1);
    EXPECT_TRUE(answers.texts().first().contains("PK_TB_BREAK")) << answers.texts().first().toStdString();
    EXPECT_EQ(query.state(), State::Insert);
}

TEST(MaskedTimeEdit, ReadsBlanksAsSpacesAndChecksTheTime)
{
    ui::MaskedTimeEdit edit;
    EXPECT_EQ(edit.timeText(), QStringLiteral("  :  :  "));
    EXPECT_FALSE(edit.isFilled());
    edit.setTimeText(" 9:05:00");
    EXPECT_EQ(edit.timeText(), QStringLiteral(" 9:05:00"));
    EXPECT_TRUE(edit.isCompleteTime());
    edit.setTimeText("23:59:59");
    EXPECT_TRUE(edit.isCompleteTime());
    edit.setTimeText("23:60:00");
    EXPECT_TRUE(edit.isFilled());
    EXPECT_FALSE(edit.isCompleteTime());
    edit.setTimeText("1 :00:00");
    EXPECT_FALSE(edit.isFilled());
    EXPECT_EQ(edit.maxLength(), 8);
}

} // namespace
