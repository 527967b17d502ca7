#include "RundownFixture.h"

#include "db/TDMBanco.h"
#include "fb/Statement.h"
#include "fb/Table.h"
#include "rundown/TDM_Breaks.h"
#include "support/NamedCase.h"
#include "ui/Application.h"
#include "core/Clock.h"

#include <QDateTime>

namespace {

struct GeneratorCase : testing_support::NamedCase {
    int setTo;
    int key; // what GeraID gives
};

class GeraIDKey : public RundownFixture, public ::testing::WithParamInterface<GeneratorCase> {};

// The generator is advanced once; a value of 0 or less is given plus one.
TEST_P(GeraIDKey, IsTheAdvancedValueRaisedWhenNotPositive)
{
    audio->execute("SET GENERATOR GEN_BREAK TO " + QByteArray::number(GetParam().setTo));
    {
        TDMBanco banco;
        TDM_Breaks breaks(banco);
        EXPECT_EQ(breaks.GeraID("GEN_BREAK"), GetParam().key);
    }
    EXPECT_EQ(audio->scalar("SELECT GEN_ID(GEN_BREAK, 0) FROM RDB$DATABASE").toLongLong(), GetParam().setTo + 1);
}

INSTANTIATE_TEST_SUITE_P(Values, GeraIDKey,
                         ::testing::Values(GeneratorCase{"FarBelowZero", -5, -3}, GeneratorCase{"JustBelowZero", -1, 1},
                                           GeneratorCase{"Zero", 0, 1}, GeneratorCase{"Positive", 41, 42}),
                         testing_support::CaseName());

TEST_F(RundownFixture, GeraIDGivesSuccessiveKeysAndTakesOnlyGeneratorNames)
{
    TDMBanco banco;
    TDM_Breaks breaks(banco);
    EXPECT_TRUE(breaks.TB_Break->isOpen()) << "the module opens TB_Break when created";
    EXPECT_EQ(breaks.GeraID("GEN_BREAK"), 1);
    EXPECT_EQ(breaks.GeraID("GEN_BREAK"), 2);
    EXPECT_EQ(breaks.GeraID("GEN_IRRADIACAO"), 1);
    EXPECT_EQ(breaks.GeraID("GEN_BREAK"), 3);
    EXPECT_THROW(breaks.GeraID("GEN_BREAK, 1) from RDB$DATABASE; --"), std::exception);
    EXPECT_THROW(breaks.GeraID("GEN_NONE"), std::exception);
    EXPECT_TRUE(answers->texts().isEmpty());
    EXPECT_EQ(ui::Application::exitStatus(), 0);
}

// Keys of the imported rows come from GEN_BREAK, one per row, duplicates included.
TEST_F(RundownFixture, ImportedRowsAreKeyedFromTheGenerator)
{
    audio->execute("SET GENERATOR GEN_BREAK TO 500");
    core::Clock::set(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    folder.write("txt/DataRoteiro.txt", "14/12/2026");
    folder.write("txt/1412.txt", "10:00       01:00\r\n10:00       01:00\r\n10:00       01:00\r\n");

    runBreaks();

    EXPECT_EQ(codes(), (std::vector<qlonglong>{501, 502, 503}));
}

} // namespace

// The module works on the connection module it is handed, not on whichever
// one was created last.
TEST_F(RundownFixture, ComponentsWorkOnTheConnectionModuleTheyAreHanded)
{
    TDMBanco handed;
    TDMBanco later;
    TDM_Breaks breaks(handed);
    EXPECT_EQ(&breaks.banco(), &handed);
    EXPECT_EQ(breaks.TB_Break->database(), handed.DB_Audio);
    EXPECT_EQ(breaks.TB_Break->transaction(), handed.Trans_Audio);
    for (fb::Statement* statement : {breaks.Q_DeletaBreak, breaks.Q_DeletaData, breaks.Q_ID}) {
        EXPECT_EQ(statement->database(), handed.DB_Audio) << statement->objectName().toStdString();
        EXPECT_EQ(statement->transaction(), handed.Trans_Audio) << statement->objectName().toStdString();
    }
}
