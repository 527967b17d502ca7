#include "fb/ChangeWriter.h"
#include "fb/Error.h"
#include "support/AudioDatasetFixture.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

using testing_support::AudioDatasetFixture;

namespace {

// A change of the second of three breaks, through update statements keyed on
// the code as read, while another program may delete that row first.
struct LostRowCase : testing_support::NamedCase {
    bool deleteChange;   // deleting the row rather than changing it
    bool cached;         // held and applied later
    bool deletedByOther; // another attachment deletes the row and commits before the write
};

const LostRowCase lostRowCases[] = {
    {"ChangeOfARowStillThere", false, false, false},
    {"DeletionOfARowStillThere", true, false, false},
    {"ChangeOfADeletedRow", false, false, true},
    {"DeletionOfADeletedRow", true, false, true},
    {"HeldChangeOfADeletedRow", false, true, true},
    {"HeldDeletionOfADeletedRow", true, true, true},
    {"HeldChangeOfARowStillThere", false, true, false},
};

class LostRow : public AudioDatasetFixture, public ::testing::WithParamInterface<LostRowCase> {};

TEST_P(LostRow, AWriteThatTouchesNoRowIsRefused)
{
    const LostRowCase& c = GetParam();
    insertBreaks(3);
    fb::UpdateSql update;
    update.modifySql = {"update TB_BREAK set BREAK_BREAK = :BREAK_BREAK", "where BREAK_CODIGO = :OLD_BREAK_CODIGO"};
    update.deleteSql = {"delete from TB_BREAK", "where BREAK_CODIGO = :OLD_BREAK_CODIGO"};
    fb::Dataset* breaks = query({"SELECT BREAK_CODIGO, BREAK_BREAK FROM TB_BREAK ORDER BY BREAK_CODIGO"});
    breaks->setUpdateSql(&update);
    breaks->setCachedUpdates(c.cached);
    breaks->open();
    breaks->fetchAll();
    breaks->moveTo(1);

    auto change = [&] {
        if (c.deleteChange) {
            breaks->remove();
        } else {
            breaks->edit();
            breaks->fieldByName("BREAK_BREAK").setBytes("09:15");
            breaks->post();
        }
    };
    if (c.cached) {
        // Held first; the other program deletes the row before they are applied.
        change();
        ASSERT_TRUE(breaks->updatesPending());
    }
    if (c.deletedByOther)
        file->execute("DELETE FROM TB_BREAK WHERE BREAK_CODIGO = 2");

    const QString expected = c.deleteChange ? fb::ChangeWriter::rowGoneOnDelete : fb::ChangeWriter::rowGoneOnModify;
    QString raised;
    try {
        if (c.cached)
            breaks->applyUpdates();
        else
            change();
    } catch (const fb::Error& error) {
        raised = error.text();
    }
    transaction.commitRetaining();

    if (!c.deletedByOther) {
        EXPECT_EQ(raised, QString());
        if (c.deleteChange)
            EXPECT_EQ(file->scalar("SELECT COUNT(*) FROM TB_BREAK WHERE BREAK_CODIGO = 2").toInt(), 0);
        else
            EXPECT_EQ(file->scalar("SELECT BREAK_BREAK FROM TB_BREAK WHERE BREAK_CODIGO = 2").toByteArray(),
                      QByteArray("09:15"));
        EXPECT_FALSE(breaks->updatesPending());
        return;
    }
    EXPECT_EQ(raised, expected);
    EXPECT_EQ(file->scalar("SELECT COUNT(*) FROM TB_BREAK").toInt(), 2); // the other rows untouched
    if (c.cached) {
        // The change that failed stays held, as any failing held change does.
        EXPECT_TRUE(breaks->updatesPending());
    } else if (c.deleteChange) {
        EXPECT_EQ(breaks->fetchedRows(), 3); // still listed
        EXPECT_EQ(breaks->currentRow(), 1);
    } else {
        // The change stays on screen, not posted.
        EXPECT_EQ(breaks->state(), fb::Dataset::State::Edit);
        EXPECT_EQ(breaks->fieldByName("BREAK_BREAK").asBytes(), QByteArray("09:15"));
        EXPECT_EQ(breaks->valueAt(1, 1).toByteArray(), QByteArray("08:00"));
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, LostRow, ::testing::ValuesIn(lostRowCases), testing_support::CaseName());

} // namespace
