// What a dataset tells its views, operation by operation, on a real table.

#include "support/AudioDatasetFixture.h"
#include "support/DatasetSignalLog.h"
#include "support/NamedCase.h"

#include <functional>
#include <gtest/gtest.h>

using testing_support::AudioDatasetFixture;
using testing_support::DatasetSignalLog;

namespace {

using Step = std::function<void(fb::Table&)>;

struct NotificationCase : testing_support::NamedCase {
    int rows;            // rows of TB_BREAK, keys 1..rows
    bool open;           // opened before the log starts
    Step setup;          // done before the log starts
    Step operation;      // the operation whose signals are checked
    QStringList signals_; // in the order sent
};

void setTime(fb::Table& table, const char* time)
{
    table.fieldByName("BREAK_BREAK").setBytes(time);
}

const NotificationCase notificationCases[] = {
    {"OpenReadsTheFirstRow", 5, false, {}, [](fb::Table& t) { t.open(); },
     {"stateChanged(Browse)", "opened", "afterOpen", "currentRowChanged(0)", "afterScroll"}},
    {"OpenOnNoRows", 0, false, {}, [](fb::Table& t) { t.open(); },
     {"stateChanged(Browse)", "opened", "afterOpen", "currentRowChanged(-1)", "afterScroll"}},
    {"Close", 5, true, {}, [](fb::Table& t) { t.close(); },
     {"stateChanged(Inactive)", "closed", "afterClose", "currentRowChanged(-1)"}},
    {"NextReadsOneRow", 5, true, {}, [](fb::Table& t) { t.next(); },
     {"rowsFetched(1,1)", "currentRowChanged(1)", "afterScroll"}},
    {"NextOverRowsReadBefore", 5, true, [](fb::Table& t) { t.moveTo(3); t.first(); },
     [](fb::Table& t) { t.next(); }, {"currentRowChanged(1)", "afterScroll"}},
    {"NextAtTheEnd", 2, true, [](fb::Table& t) { t.last(); }, [](fb::Table& t) { t.next(); }, {}},
    {"PriorAtTheFirstRow", 5, true, {}, [](fb::Table& t) { t.prior(); }, {}},
    {"PriorMovesBack", 5, true, [](fb::Table& t) { t.moveTo(2); }, [](fb::Table& t) { t.prior(); },
     {"currentRowChanged(1)", "afterScroll"}},
    {"FirstOnTheFirstRowScrollsWithoutMoving", 5, true, {}, [](fb::Table& t) { t.first(); }, {"afterScroll"}},
    {"MoveToReadsUpToTheRow", 5, true, {}, [](fb::Table& t) { t.moveTo(3); },
     {"rowsFetched(1,3)", "currentRowChanged(3)", "afterScroll"}},
    {"LastReadsTheRestAtOnce", 5, true, {}, [](fb::Table& t) { t.last(); },
     {"rowsFetched(1,4)", "currentRowChanged(4)", "afterScroll"}},
    {"FetchMoreAddsRowsWithoutMoving", 5, true, {}, [](fb::Table& t) { t.fetchMore(2); }, {"rowsFetched(1,2)"}},
    {"FetchMorePastTheEnd", 2, true, {}, [](fb::Table& t) { t.fetchMore(10); }, {"rowsFetched(1,1)"}},
    {"Edit", 5, true, {}, [](fb::Table& t) { t.edit(); }, {"stateChanged(Edit)", "afterEdit"}},
    {"AssignWhileBrowsingStartsEditing", 5, true, {}, [](fb::Table& t) { setTime(t, "09:00"); },
     {"stateChanged(Edit)", "afterEdit", "fieldChanged(1)"}},
    {"AssignWhileEditing", 5, true, [](fb::Table& t) { t.edit(); }, [](fb::Table& t) { setTime(t, "09:00"); },
     {"fieldChanged(1)"}},
    {"PostAnEdit", 5, true, [](fb::Table& t) { setTime(t, "09:00"); }, [](fb::Table& t) { t.post(); },
     {"rowChanged(0)", "stateChanged(Browse)", "afterPost"}},
    {"CancelAnEdit", 5, true, [](fb::Table& t) { setTime(t, "09:00"); }, [](fb::Table& t) { t.cancel(); },
     {"stateChanged(Browse)", "afterCancel", "afterScroll"}},
    {"MovingPostsTheEditFirst", 5, true, [](fb::Table& t) { setTime(t, "09:00"); }, [](fb::Table& t) { t.next(); },
     {"rowChanged(0)", "stateChanged(Browse)", "afterPost", "rowsFetched(1,1)", "currentRowChanged(1)",
      "afterScroll"}},
    {"Append", 5, true, {}, [](fb::Table& t) { t.append(); }, {"stateChanged(Insert)", "afterInsert"}},
    {"PostAnAppendedRow", 5, true,
     [](fb::Table& t) {
         t.moveTo(4);
         t.append();
         t.fieldByName("BREAK_CODIGO").setValue(6);
     },
     [](fb::Table& t) { t.post(); },
     {"rowAboutToBeInserted(5)", "rowInserted(5)", "stateChanged(Browse)", "currentRowChanged(5)", "afterPost"}},
    {"PostAnInsertedRow", 5, true,
     [](fb::Table& t) {
         t.next();
         t.insert();
         t.fieldByName("BREAK_CODIGO").setValue(60);
     },
     [](fb::Table& t) { t.post(); },
     {"rowAboutToBeInserted(1)", "rowInserted(1)", "stateChanged(Browse)", "currentRowChanged(1)", "afterPost"}},
    {"CancelAnInsert", 5, true, [](fb::Table& t) { t.append(); }, [](fb::Table& t) { t.cancel(); },
     {"stateChanged(Browse)", "afterCancel", "afterScroll"}},
    {"DeleteAMiddleRow", 5, true, [](fb::Table& t) { t.moveTo(3); t.moveTo(1); }, [](fb::Table& t) { t.remove(); },
     {"rowAboutToBeRemoved(1)", "rowRemoved(1)", "currentRowChanged(1)", "afterDelete", "afterScroll"}},
    {"DeleteTheLastRowReadReadsTheNext", 5, true, [](fb::Table& t) { t.moveTo(2); },
     [](fb::Table& t) { t.remove(); },
     {"rowAboutToBeRemoved(2)", "rowRemoved(2)", "rowsFetched(2,2)", "currentRowChanged(2)", "afterDelete",
      "afterScroll"}},
    {"DeleteTheLastRow", 3, true, [](fb::Table& t) { t.last(); }, [](fb::Table& t) { t.remove(); },
     {"rowAboutToBeRemoved(2)", "rowRemoved(2)", "currentRowChanged(1)", "afterDelete", "afterScroll"}},
    {"DeleteTheOnlyRow", 1, true, {}, [](fb::Table& t) { t.remove(); },
     {"rowAboutToBeRemoved(0)", "rowRemoved(0)", "currentRowChanged(-1)", "afterDelete", "afterScroll"}},
    {"LocateAmongRowsRead", 5, true, [](fb::Table& t) { t.moveTo(3); t.first(); },
     [](fb::Table& t) { t.locate("BREAK_CODIGO", 3); }, {"currentRowChanged(2)", "afterScroll"}},
    {"LocateReadsOnToTheRow", 5, true, {}, [](fb::Table& t) { t.locate("BREAK_CODIGO", 4); },
     {"rowsFetched(1,3)", "currentRowChanged(3)", "afterScroll"}},
    {"LocateFindingNothingReadsAll", 5, true, {}, [](fb::Table& t) { t.locate("BREAK_CODIGO", 99); },
     {"rowsFetched(1,4)"}},
    {"Refresh", 5, true, [](fb::Table& t) { t.next(); }, [](fb::Table& t) { t.refresh(); },
     {"stateChanged(Inactive)", "closed", "afterClose", "currentRowChanged(-1)", "stateChanged(Browse)", "opened",
      "afterOpen", "currentRowChanged(0)", "afterScroll"}},
};

class DatasetNotifications : public AudioDatasetFixture, public ::testing::WithParamInterface<NotificationCase> {};

TEST_P(DatasetNotifications, AreSentInOrder)
{
    const NotificationCase& c = GetParam();
    insertBreaks(c.rows);
    fb::Table* table = breakTable();
    if (c.open)
        table->open();
    if (c.setup)
        c.setup(*table);
    DatasetSignalLog log(table);
    c.operation(*table);
    EXPECT_EQ(log.entries(), c.signals_) << log.entries().join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Operations, DatasetNotifications, ::testing::ValuesIn(notificationCases),
                         testing_support::CaseName());

// Rows announced since opening always add up to the rows held, so a view
// that counts them never needs to read the dataset again.
TEST_F(AudioDatasetFixture, AnnouncedRowsAddUpToTheRowsHeld)
{
    insertBreaks(50);
    fb::Table* table = breakTable();
    // Held changes: the open cursor reads on over the table as it was.
    table->setCachedUpdates(true);
    table->open();
    DatasetSignalLog log(table);
    const int held = table->fetchedRows();
    int inserted = 0;
    int removed = 0;
    QObject::connect(table, &fb::Dataset::rowInserted, [&] { ++inserted; });
    QObject::connect(table, &fb::Dataset::rowRemoved, [&] { ++removed; });
    table->moveTo(9);
    table->remove();
    table->fetchMore(7);
    table->append();
    table->fieldByName("BREAK_CODIGO").setValue(1000);
    table->post();
    table->locate("BREAK_CODIGO", 30);
    table->remove();
    table->last();
    EXPECT_EQ(held + log.rowsFetched() + inserted - removed, table->fetchedRows());
    EXPECT_EQ(table->fetchedRows(), 50 - 2 + 1);
}

} // namespace
