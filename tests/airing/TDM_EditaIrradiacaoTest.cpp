#include "EditorFixture.h"

#include "airing/TDM_EditaIrradiacao.h"
#include "airing/TDM_Irradiacao.h"
#include "airing/TFrmIrradicao.h"
#include "core/ShortDateFormat.h"
#include "db/TDMBanco.h"
#include "fb/ChangeWriter.h"
#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/Error.h"
#include "fb/Transaction.h"
#include "fb/UpdateSql.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

namespace {

using airing_testing::ansi;
using Refusal = TDM_EditaIrradiacao::Refusal;
using State = fb::Dataset::State;

// The editor's data module on its own, with no window: the search window's
// data module with its block list open and its contract rows of one device
// name, as "Editar" leaves them.
class EditData : public airing_testing::EditorFixture {
protected:
    void TearDown() override
    {
        edit.reset();
        EditorFixture::TearDown();
    }

    void openModule(const QByteArray& device = "PAO DOURADO 30S")
    {
        core::ShortDateFormat::set(QStringLiteral("dd/MM/yyyy"));
        banco = std::make_unique<TDMBanco>();
        dataModule = std::make_unique<TDM_Irradiacao>(*banco);
        dataModule->Q_Break->open();
        dataModule->openDeviceContracts(device);
        edit = std::make_unique<TDM_EditaIrradiacao>(dataModule.get());
        QObject::connect(edit.get(), &TDM_EditaIrradiacao::recordShown,
                         [this](const QDate& day, const QString& time) { shown << qMakePair(day, time); });
        edit->open();
    }

    fb::Dataset* altera() const { return edit->Q_Altera; }
    QByteArray text(const char* field) const { return altera()->fieldByName(field).asBytes(); }

    std::unique_ptr<TDM_EditaIrradiacao> edit;
    QList<QPair<QDate, QString>> shown; // every record change told
};

TEST_F(EditData, ComponentsCarryTheirNames)
{
    openModule();
    EXPECT_EQ(edit->objectName(), QStringLiteral("DM_EditaIrradiacao"));
    EXPECT_EQ(edit->findChild<fb::Dataset*>("Q_Altera"), edit->Q_Altera);
    EXPECT_EQ(edit->findChild<fb::UpdateSql*>("Up_Autera"), edit->Up_Autera);
    EXPECT_EQ(edit->findChild<fb::DataSource*>("DS_Autera"), edit->DS_Autera);
    EXPECT_EQ(edit->DS_Autera->dataset(), edit->Q_Altera);
    EXPECT_EQ(edit->Up_Autera->modifySql.last(), QStringLiteral("  IRR_CODIGO = :OLD_IRR_CODIGO"));
}

TEST_F(EditData, OpensOnTheMasterDeviceInDateOrderAndTellsTheEarliestRow)
{
    openModule();
    EXPECT_EQ(altera()->state(), State::Browse);
    altera()->fetchAll();
    ASSERT_EQ(altera()->fetchedRows(), 3);
    EXPECT_EQ(altera()->valueAt(0, 0).toInt(), 8);
    EXPECT_EQ(altera()->valueAt(1, 0).toInt(), 1);
    EXPECT_EQ(altera()->valueAt(2, 0).toInt(), 2);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().first, QDate(2025, 2, 1));
    EXPECT_EQ(shown.first().second, QStringLiteral("07:30:00"));
    EXPECT_EQ(dataModule->Q_Break->fieldByName("IRR_BREAK").asBytes(), QByteArray("07:30"));
}

TEST_F(EditData, DatesReadMonthFirstWhileItLivesAndDayFirstAfter)
{
    openModule();
    EXPECT_EQ(core::ShortDateFormat::toText(QDate(2025, 3, 4)), QStringLiteral("03/04/2025"));
    edit->close();
    EXPECT_EQ(core::ShortDateFormat::toText(QDate(2025, 3, 4)), QStringLiteral("04/03/2025"));
    edit.reset();
    EXPECT_EQ(core::ShortDateFormat::format(), QStringLiteral("dd/MM/yyyy"));
}

TEST_F(EditData, ClosingDropsAnUnsavedChange)
{
    openModule();
    altera()->edit();
    altera()->fieldByName("IRR_HORA").setBytes("11:11:11");
    edit->close();
    EXPECT_EQ(altera()->state(), State::Browse);
    EXPECT_EQ(stored(8).value(5).toByteArray(), QByteArray("07:30:00"));
}

TEST_F(EditData, ANewRowIsKeyedDatedTodayAndToldWithAnEmptyTime)
{
    openModule();
    shown.clear();
    altera()->append();
    EXPECT_EQ(altera()->fieldByName("IRR_CODIGO").asInteger(), 51);
    EXPECT_EQ(altera()->fieldByName("IRR_DATA").asDateTime(), QDateTime(QDate(2025, 3, 4), QTime(0, 0)));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().first, QDate(2025, 3, 4));
    EXPECT_EQ(shown.first().second, QString());
    EXPECT_EQ(dataModule->Q_Break->currentRow(), 0); // no block yet: the first
}

TEST_F(EditData, ASavedRowTakesTheMasterRowAndTheBlockAndIsCommitted)
{
    openModule();
    altera()->append();
    dataModule->Q_Break->locate("IRR_BREAK", QByteArray("10:00"));
    ASSERT_EQ(edit->fillRow(QDate(2025, 3, 2), QStringLiteral("14:25:30")), Refusal::None);
    altera()->post();
    EXPECT_EQ(altera()->state(), State::Browse);
    expectNewPaoDouradoRow(51, QDate(2025, 3, 2), "14:25:30");
}

TEST_F(EditData, WithoutAContractRowASavedRowHasNoContractNorDevice)
{
    openModule("NAO EXISTE");
    EXPECT_TRUE(altera()->isEmpty());
    EXPECT_TRUE(shown.isEmpty());
    altera()->append();
    ASSERT_EQ(edit->fillRow(QDate(2025, 3, 4), QStringLiteral("06:00:00")), Refusal::None);
    altera()->post();
    const QVariantList row = stored(51);
    ASSERT_FALSE(row.isEmpty());
    for (int column : {0, 1, 3, 4, 6})
        EXPECT_TRUE(row[column].isNull()) << "column " << column;
    EXPECT_EQ(row[2].toByteArray(), QByteArray("07:30")); // the first block
}

TEST_F(EditData, FillingABrowsedRowStartsAChange)
{
    openModule();
    ASSERT_EQ(edit->fillRow(QDate(2025, 2, 1), QStringLiteral("07:31:00")), Refusal::None);
    EXPECT_EQ(altera()->state(), State::Edit);
    altera()->post();
    EXPECT_EQ(stored(8).value(0).toByteArray(), QByteArray("100")); // the latest contract row's
    EXPECT_EQ(stored(8).value(5).toByteArray(), QByteArray("07:31:00"));
    EXPECT_EQ(stored(8).value(7).toByteArray(), QByteArray("00:30")); // duration left alone
}

TEST_F(EditData, ADeletionIsCommittedAtOnce)
{
    openModule();
    altera()->moveTo(1); // code 1
    altera()->remove();
    EXPECT_TRUE(stored(1).isEmpty());
    banco->Trans_Audio->rollback(); // the run dies: nothing commits at the end
    EXPECT_TRUE(stored(1).isEmpty());
}

TEST_F(EditData, SavingARowAnotherProgramDeletedRaisesAndKeepsTheChange)
{
    openModule();
    altera()->moveTo(2); // code 2
    audio->execute("DELETE FROM TB_IRRADIACAO WHERE IRR_CODIGO = 2");
    ASSERT_EQ(edit->fillRow(QDate(2025, 3, 3), QStringLiteral("09:30:00")), Refusal::None);
    try {
        altera()->post();
        ADD_FAILURE() << "saved a row that is not there";
    } catch (const fb::Error& error) {
        EXPECT_EQ(error.text(), fb::ChangeWriter::rowGoneOnModify);
    }
    EXPECT_EQ(altera()->state(), State::Edit);
    EXPECT_EQ(text("IRR_HORA"), QByteArray("09:30:00"));
    EXPECT_TRUE(stored(2).isEmpty());
}

struct SaveCase : testing_support::NamedCase {
    QDate day;
    const char* time;
    Refusal refusal;
};

const SaveCase saveCases[] = {
    {"RealDateAndTime", QDate(2026, 2, 28), "23:59:59", Refusal::None},
    {"FirstHourPositionBlank", QDate(2026, 2, 28), " 9:05:00", Refusal::None},
    {"ImpossibleDate", QDate(), "10:00:00", Refusal::Date},
    {"ImpossibleDateAndTime", QDate(), "  :  :  ", Refusal::Date},
    {"UntouchedTime", QDate(2026, 2, 28), "  :  :  ", Refusal::Time},
    {"MinutesMissing", QDate(2026, 2, 28), "12:  :  ", Refusal::Time},
    {"HoursAbove23", QDate(2026, 2, 28), "24:00:00", Refusal::Time},
    {"MinutesAbove59", QDate(2026, 2, 28), "12:60:00", Refusal::Time},
    {"SecondsAbove59", QDate(2026, 2, 28), "12:00:75", Refusal::Time},
    {"LetterInTheTime", QDate(2026, 2, 28), "12:0a:00", Refusal::Time},
};

class SaveRule : public EditData, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveRule, OnlyARealDateAndTimeOfDayFillTheRow)
{
    const SaveCase& c = GetParam();
    openModule();
    altera()->append();
    EXPECT_EQ(edit->fillRow(c.day, QString::fromLatin1(c.time)), c.refusal);
    EXPECT_EQ(altera()->state(), State::Insert);
    if (c.refusal == Refusal::None) {
        EXPECT_EQ(text("IRR_HORA"), QByteArray(c.time));
        altera()->post();
        EXPECT_EQ(stored(51).value(8).toDateTime(), QDateTime(c.day, QTime(0, 0)));
    } else {
        // Nothing filled in: the new row keeps what it was started with.
        EXPECT_TRUE(altera()->fieldByName("IRR_HORA").isNull());
        EXPECT_TRUE(altera()->fieldByName("IRR_CONTRATO").isNull());
        EXPECT_EQ(altera()->fieldByName("IRR_DATA").asDateTime(), QDateTime(QDate(2025, 3, 4), QTime(0, 0)));
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, SaveRule, ::testing::ValuesIn(saveCases), testing_support::CaseName());

} // namespace
