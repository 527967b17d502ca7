// The grid model over real datasets: it follows them row by row (checked by
// Qt's model tester), reads no further than the view needs and keeps the
// view's current row and the dataset's in step.

#include "core/DisplayText.h"
#include "core/ShortDateFormat.h"
#include "support/AudioDatasetFixture.h"
#include "support/DatasetSignalLog.h"
#include "ui/DatasetGridModel.h"
#include "ui/ScriptedAnswerer.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::AudioDatasetFixture;
using testing_support::DatasetSignalLog;

namespace {

class DatasetGrid : public AudioDatasetFixture {
protected:
    void SetUp() override
    {
        AudioDatasetFixture::SetUp();
        core::ShortDateFormat::set(QStringLiteral("dd/MM/yyyy"));
    }

    // A grid of code and time over TB_BREAK.
    ui::DatasetGridModel* gridOver(fb::Dataset* dataset)
    {
        source.setDataset(dataset);
        model = std::make_unique<ui::DatasetGridModel>(&source);
        model->addColumn("BREAK_CODIGO", "Código");
        model->addColumn("BREAK_BREAK", "Hora");
        return model.get();
    }

    // A shown table view on the grid whose current row is bound to the dataset.
    QTableView* showView(int height = 300)
    {
        view = std::make_unique<QTableView>();
        view->setModel(model.get());
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->verticalHeader()->setDefaultSectionSize(20);
        model->bindSelection(view->selectionModel());
        view->resize(400, height);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        settle();
        return view.get();
    }

    // Lets the view lay itself out and ask for the rows it needs.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QStringList codesShown() const
    {
        QStringList codes;
        for (int row = 0; row < model->rowCount(); ++row)
            codes << model->data(model->index(row, 0)).toString();
        return codes;
    }

    QStringList codesHeld(fb::Dataset* dataset) const
    {
        QStringList codes;
        for (int row = 0; row < dataset->fetchedRows(); ++row)
            codes << dataset->valueAt(row, dataset->fieldIndex("BREAK_CODIGO")).toString();
        return codes;
    }

    fb::DataSource source;
    std::unique_ptr<ui::DatasetGridModel> model;
    std::unique_ptr<QTableView> view;
};

TEST_F(DatasetGrid, FollowsOpeningFetchingEditingInsertingDeletingAndClosingRowByRow)
{
    insertBreaks(40);
    fb::Table* table = breakTable();
    gridOver(table)->setFetchBatch(7);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    const auto inStep = [&] {
        EXPECT_EQ(model->rowCount(), table->fetchedRows());
        EXPECT_EQ(codesShown(), codesHeld(table));
    };

    table->open();
    EXPECT_EQ(resets.count(), 1);
    inStep();

    model->fetchMore({});
    inStep();
    EXPECT_TRUE(model->canFetchMore({}));

    table->moveTo(20); // navigation reads rows the view is told of at once
    inStep();

    changed.clear();
    table->fieldByName("BREAK_BREAK").setBytes("12:34");
    EXPECT_EQ(model->data(model->index(20, 1)).toString(), QString("12:34")) << "the edit shows as typed";
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toModelIndex(), model->index(20, 1));
    table->post();
    EXPECT_EQ(model->data(model->index(20, 1)).toString(), QString("12:34"));
    inStep();

    table->edit();
    table->fieldByName("BREAK_BREAK").setBytes("23:45");
    table->cancel();
    EXPECT_EQ(model->data(model->index(20, 1)).toString(), QString("12:34")) << "a cancelled edit shows no more";

    inserted.clear();
    table->moveTo(3);
    table->insert();
    table->fieldByName("BREAK_CODIGO").setValue(500);
    table->post();
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.last().at(1).toInt(), 3);
    EXPECT_EQ(model->data(model->index(3, 0)).toString(), QString("500"));
    inStep();

    table->append();
    table->fieldByName("BREAK_CODIGO").setValue(501);
    table->post();
    inStep();

    table->moveTo(10);
    table->remove();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.last().at(1).toInt(), 10);
    inStep();

    table->last();
    table->remove();
    inStep();
    EXPECT_FALSE(model->canFetchMore({}));
    EXPECT_EQ(resets.count(), 1) << "no reload between opening and closing";

    table->close();
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model->rowCount(), 0);
    table->open();
    EXPECT_EQ(resets.count(), 3);
    inStep();
    table->refresh();
    inStep();

    transaction.commitRetaining();
    EXPECT_EQ(file->scalar("SELECT COUNT(*) FROM TB_BREAK").toInt(), 40);
    EXPECT_EQ(file->scalar("SELECT BREAK_BREAK FROM TB_BREAK WHERE BREAK_CODIGO = 21").toByteArray(),
              QByteArray("12:34"));
}

TEST_F(DatasetGrid, ShowsTheFirstScreenAndJumpsToTheLastRowReadingEachRowOnce)
{
    insertBreaks(100000);
    fb::Dataset* rows = query({"SELECT BREAK_CODIGO, BREAK_BREAK FROM TB_BREAK ORDER BY BREAK_CODIGO"});
    gridOver(rows)->setFetchBatch(256);
    DatasetSignalLog log(rows);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    rows->open();
    showView(300);

    // The first screen is filled from one batch.
    const int firstScreen = rows->fetchedRows();
    EXPECT_NE(view->rowAt(view->viewport()->height() - 1), -1) << "the screen is full";
    EXPECT_LE(firstScreen, 1 + 256);
    EXPECT_EQ(model->rowCount(), firstScreen);

    // Scrolling to the bottom of what is shown brings the next batch, not the rest.
    view->scrollToBottom();
    settle();
    const int scrolled = rows->fetchedRows();
    EXPECT_GT(scrolled, firstScreen);
    EXPECT_LE(scrolled, firstScreen + 256);

    // Moving to the last row shown: the dataset goes there, reading no further than one batch on.
    QTest::keyClick(view.get(), Qt::Key_End, Qt::ControlModifier);
    settle();
    EXPECT_EQ(rows->currentRow(), view->currentIndex().row());
    EXPECT_GE(rows->currentRow(), scrolled - 1);
    EXPECT_LE(rows->fetchedRows(), scrolled + 256);

    // Jumping to the very last row reads the rest once, and the view goes along.
    rows->last();
    settle();
    EXPECT_EQ(model->rowCount(), 100000);
    EXPECT_EQ(view->currentIndex().row(), 99999);
    EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));
    EXPECT_EQ(model->data(model->index(99999, 0)).toString(), QString("100000"));
    // Every row was announced exactly once: the one read on opening and the rest in order.
    EXPECT_EQ(1 + log.rowsFetched(), 100000);
    int expectedFirst = 1;
    for (const QString& entry : log.entries().filter("rowsFetched(")) {
        EXPECT_TRUE(entry.startsWith(QStringLiteral("rowsFetched(%1,").arg(expectedFirst))) << entry.toStdString();
        expectedFirst = entry.section(',', 1).chopped(1).toInt() + 1;
    }
    EXPECT_EQ(resets.count(), 1) << "only the opening reset the grid";
    EXPECT_FALSE(model->canFetchMore({}));
}

TEST_F(DatasetGrid, CurrentRowFollowsTheGridAndTheGridFollowsTheDataset)
{
    ui::ScriptedAnswerer answers;
    insertBreaks(30);
    fb::Table* table = breakTable();
    gridOver(table);
    table->open();
    showView(200);
    EXPECT_EQ(view->currentIndex().row(), 0);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(3, 1)).center());
    EXPECT_EQ(table->currentRow(), 3);
    EXPECT_EQ(table->fieldByName("BREAK_CODIGO").asInteger(), 4);

    table->next();
    EXPECT_EQ(view->currentIndex().row(), 4);
    EXPECT_TRUE(view->selectionModel()->isRowSelected(4, {}));

    QTest::keyClick(view.get(), Qt::Key_Down);
    EXPECT_EQ(table->currentRow(), 5);

    // A row the view has not shown yet: the dataset reads on and the view goes along.
    ASSERT_TRUE(table->locate("BREAK_CODIGO", 28));
    EXPECT_EQ(view->currentIndex().row(), 27);
    EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));
    table->prior();
    EXPECT_EQ(view->currentIndex().row(), 26);

    // Picking another row while editing posts the edit first.
    table->fieldByName("BREAK_BREAK").setBytes("23:00");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(1, 0)).center());
    EXPECT_EQ(table->state(), fb::Dataset::State::Browse);
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(model->data(model->index(26, 1)).toString(), QString("23:00"));

    // A deleted row: the view's current row is the one that took its place.
    table->remove();
    EXPECT_EQ(table->fieldByName("BREAK_CODIGO").asInteger(), 3);
    EXPECT_EQ(view->currentIndex().row(), 1);

    // An edit that cannot be posted (a key taken) keeps the dataset where it
    // is, and the view with it; the database's message is shown.
    table->moveTo(2);
    table->fieldByName("BREAK_CODIGO").setValue(1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(0, 0)).center());
    EXPECT_EQ(table->state(), fb::Dataset::State::Edit);
    EXPECT_EQ(table->currentRow(), 2);
    EXPECT_EQ(view->currentIndex().row(), 2);
    ASSERT_EQ(answers.boxes().size(), 1);
    EXPECT_TRUE(answers.boxes()[0].text.contains("PK_TB_BREAK")) << answers.boxes()[0].text.toStdString();
    table->cancel();
}

TEST_F(DatasetGrid, ShowsValuesAsDisplayTextWritesThem)
{
    file->execute("INSERT INTO TB_BREAK (BREAK_CODIGO, BREAK_BREAK, BREAK_DATA, BREAK_DURACAO) "
                  "VALUES (1, '10:00', '14-DEC-2026', 'Caf\xe9')");
    fb::Table* table = breakTable();
    gridOver(table);
    model->addColumn("BREAK_DATA", "Data");
    model->addColumn("BREAK_DURACAO", "Duração");
    model->addColumn("BREAK_SEGUNDOS", "Segundos");
    table->open();
    for (int column = 0; column < model->columnCount(); ++column) {
        const int field = table->fieldIndex(model->columns()[column].field);
        EXPECT_EQ(model->data(model->index(0, column)).toString(), core::DisplayText::of(table->valueAt(0, field)))
            << column;
    }
    EXPECT_EQ(model->data(model->index(0, 2)).toString(), QString("14/12/2026"));
    EXPECT_EQ(model->data(model->index(0, 3)).toString(), QString("Café"));
    EXPECT_EQ(model->data(model->index(0, 4)).toString(), QString());
    EXPECT_EQ(model->data(model->index(0, 3), Qt::EditRole).toByteArray(), QByteArray("Caf\xe9"));
}

} // namespace
