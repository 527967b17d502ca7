// Editing, locating and keying rows of datasets on real embedded databases,
// and the helpers they stand on.

#include "fb/GeneratorCall.h"
#include "support/AudioDatasetFixture.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

using testing_support::AudioDatasetFixture;

namespace {

TEST_F(AudioDatasetFixture, AssigningWhileBrowsingEditsTheCurrentRow)
{
    insertBreaks(3);
    fb::Table* table = breakTable();
    table->open();
    table->next();
    table->fieldByName("BREAK_BREAK").setBytes("21:30");
    EXPECT_EQ(table->state(), fb::Dataset::State::Edit);
    EXPECT_EQ(table->fieldByName("BREAK_BREAK").asBytes(), QByteArray("21:30"));
    EXPECT_EQ(table->valueAt(1, 1).toByteArray(), QByteArray("08:00")) << "stored only when posted";
    table->post();
    transaction.commitRetaining();
    EXPECT_EQ(file->scalar("SELECT BREAK_BREAK FROM TB_BREAK WHERE BREAK_CODIGO = 2").toByteArray(),
              QByteArray("21:30"));
    EXPECT_EQ(file->scalar("SELECT COUNT(*) FROM TB_BREAK WHERE BREAK_BREAK = '08:00'").toInt(), 2);
}

TEST_F(AudioDatasetFixture, AssigningToAClosedDatasetOrWithoutARowFails)
{
    fb::Table* table = breakTable();
    table->open(); // no rows
    EXPECT_THROW(table->fieldByName("BREAK_BREAK").setBytes("10:00"), fb::Error);
    EXPECT_EQ(table->state(), fb::Dataset::State::Browse);
    table->close();
    EXPECT_THROW(table->field(1).setBytes("10:00"), fb::Error);
    EXPECT_EQ(table->state(), fb::Dataset::State::Inactive);
}

TEST_F(AudioDatasetFixture, LocateReadsOnlyAsFarAsTheRowFound)
{
    insertBreaks(1000);
    fb::Table* table = breakTable();
    table->open();
    ASSERT_TRUE(table->locate("BREAK_CODIGO", 500));
    EXPECT_EQ(table->currentRow(), 499);
    EXPECT_EQ(table->fetchedRows(), 500);
    EXPECT_TRUE(table->canFetchMore());

    // Rows read before are searched without reading more.
    ASSERT_TRUE(table->locate("break_codigo", 10));
    EXPECT_EQ(table->currentRow(), 9);
    EXPECT_EQ(table->fetchedRows(), 500);

    // A value that no row holds reads the rest, keeps it and stays put.
    EXPECT_FALSE(table->locate("BREAK_CODIGO", 5000));
    EXPECT_EQ(table->currentRow(), 9);
    EXPECT_EQ(table->fetchedRows(), 1000);
    EXPECT_FALSE(table->canFetchMore());
    EXPECT_THROW(table->locate("NO_SUCH_FIELD", 1), fb::Error);
}

TEST_F(AudioDatasetFixture, LocateOnAForwardOnlyDatasetReadsOnFromTheCurrentRow)
{
    insertBreaks(300);
    fb::Dataset* rows = query({"SELECT BREAK_CODIGO FROM TB_BREAK ORDER BY BREAK_CODIGO"});
    rows->setUnidirectional(true);
    rows->open();
    ASSERT_TRUE(rows->locate("BREAK_CODIGO", 1));
    ASSERT_TRUE(rows->locate("BREAK_CODIGO", 250));
    EXPECT_EQ(rows->fieldByName("BREAK_CODIGO").asInteger(), 250);
    EXPECT_EQ(rows->fetchedRows(), 1);
    rows->next();
    EXPECT_EQ(rows->fieldByName("BREAK_CODIGO").asInteger(), 251);
    EXPECT_FALSE(rows->locate("BREAK_CODIGO", 100)) << "rows already passed are gone";
}

TEST_F(AudioDatasetFixture, ForwardOnlyRowsReadInPlaceGiveTheStoredValues)
{
    file->execute("CREATE TABLE T_LEITURA (K INTEGER, C CHAR(5), V VARCHAR(10), S SMALLINT, B BLOB SUB_TYPE 0)");
    file->execute("INSERT INTO T_LEITURA VALUES (1, 'ab', 'livre  ', -7, 'primeiro')");
    file->execute("INSERT INTO T_LEITURA VALUES (2, NULL, NULL, NULL, NULL)");
    file->execute("INSERT INTO T_LEITURA VALUES (3, 'cinco', '', 32767, 'ultimo')");
    const QStringList select{"SELECT K, C, V, S, B FROM T_LEITURA ORDER BY K"};
    fb::Dataset* kept = query(select);
    kept->open();
    kept->fetchAll();
    ASSERT_EQ(kept->fetchedRows(), 3);

    fb::Dataset* rows = query(select);
    rows->setUnidirectional(true);
    rows->open();
    const fb::Field c = rows->fieldByName("C");
    fb::Field v = rows->fieldByName("V");
    const fb::Field s = rows->fieldByName("S");
    for (int row = 0; row < 3; ++row, rows->next()) {
        ASSERT_FALSE(rows->eof()) << row;
        // In place: the same bytes and numbers as the decoded rows hold.
        EXPECT_EQ(c.textView(), kept->valueAt(row, 1).toByteArray()) << row;
        EXPECT_EQ(v.textView(), kept->valueAt(row, 2).toByteArray()) << row;
        EXPECT_EQ(s.asInteger(), kept->valueAt(row, 3).toLongLong()) << row;
        EXPECT_EQ(rows->fieldByName("K").asInteger(), row + 1);
        EXPECT_THROW(rows->fieldByName("K").textView(), fb::Error) << "not a text";
    }
    EXPECT_TRUE(rows->eof());

    // The row read last stays whole after the end of the result, blob included.
    EXPECT_EQ(c.textView(), QByteArray("cinco"));
    EXPECT_EQ(rows->fieldByName("B").asBytes(), QByteArray("ultimo"));
    EXPECT_EQ(rows->fieldByName("B").textView(), QByteArray("ultimo"));
    EXPECT_EQ(s.asInteger(), 32767);

    // Being edited, it shows the values assigned; cancelled, the ones read.
    v.setBytes("novo");
    EXPECT_EQ(v.textView(), QByteArray("novo"));
    EXPECT_EQ(c.textView(), QByteArray("cinco"));
    rows->cancel();
    EXPECT_EQ(v.textView(), QByteArray(""));
    EXPECT_EQ(c.textView(), QByteArray("cinco"));
}

TEST_F(AudioDatasetFixture, EditingAForwardOnlyRowReadInPlaceKeepsItsOtherValues)
{
    insertBreaks(3);
    fb::Table* table = breakTable();
    table->setUnidirectional(true);
    table->open();
    table->next();
    EXPECT_EQ(table->fieldByName("BREAK_CODIGO").asInteger(), 2);
    table->fieldByName("BREAK_BREAK").setBytes("21:30");
    table->post();
    transaction.commitRetaining();
    EXPECT_EQ(file->scalar("SELECT BREAK_BREAK FROM TB_BREAK WHERE BREAK_CODIGO = 2").toByteArray(),
              QByteArray("21:30"));
    EXPECT_EQ(file->scalar("SELECT COUNT(*) FROM TB_BREAK WHERE BREAK_BREAK = '08:00'").toInt(), 2);
    table->next();
    EXPECT_EQ(table->fieldByName("BREAK_CODIGO").asInteger(), 3);
    EXPECT_EQ(table->fieldByName("BREAK_BREAK").textView(), QByteArray("08:00"));
}

TEST_F(AudioDatasetFixture, AGeneratorThatCannotBeCalledStartsNoRow)
{
    fb::Table* table = breakTable();
    table->setGeneratorLink("BREAK_CODIGO", "GEN_BREAK, 1) FROM RDB$DATABASE; --");
    table->open();
    EXPECT_THROW(table->append(), fb::Error);
    EXPECT_EQ(table->state(), fb::Dataset::State::Browse);
    table->setGeneratorLink("BREAK_CODIGO", "GEN_NOT_THERE");
    EXPECT_THROW(table->append(), fb::Error);
    EXPECT_EQ(table->state(), fb::Dataset::State::Browse);
    table->setGeneratorLink("BREAK_CODIGO", "GEN_BREAK", 10);
    table->append();
    EXPECT_EQ(table->fieldByName("BREAK_CODIGO").asInteger(), 10);
}

struct GeneratorNameCase : testing_support::NamedCase {
    QString generator;
    bool valid;
};

const GeneratorNameCase generatorNameCases[] = {
    {"Plain", "GEN_BREAK", true},
    {"LowerCase", "gen_break", true},
    {"DigitsAndDollar", "G1$X_2", true},
    {"ThirtyOneCharacters", QString(31, QLatin1Char('G')), true},
    {"ThirtyTwoCharacters", QString(32, QLatin1Char('G')), false},
    {"Empty", "", false},
    {"LeadingDigit", "1GEN", false},
    {"LeadingUnderscore", "_GEN", false},
    {"Blank", "GEN BREAK", false},
    {"Hyphen", "GEN-BREAK", false},
    {"Quoted", "\"GEN_BREAK\"", false},
    {"AccentedLetter", QStringLiteral("GERAÇÃO"), false},
    {"StatementText", "GEN_BREAK, 1) FROM RDB$DATABASE; --", false},
};

class GeneratorNames : public ::testing::TestWithParam<GeneratorNameCase> {};

TEST_P(GeneratorNames, AreTakenOnlyAsPlainIdentifiers)
{
    const GeneratorNameCase& c = GetParam();
    EXPECT_EQ(fb::GeneratorCall::isValidName(c.generator), c.valid);
    if (c.valid) {
        EXPECT_EQ(fb::GeneratorCall::sql(c.generator, 3),
                  "SELECT GEN_ID(" + c.generator.toLatin1() + ", 3) FROM RDB$DATABASE");
    } else {
        try {
            fb::GeneratorCall::sql(c.generator);
            FAIL() << "taken: " << c.generator.toStdString();
        } catch (const fb::Error& error) {
            EXPECT_EQ(error.text(), QStringLiteral("Nome de gerador inválido: '%1'").arg(c.generator));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Names, GeneratorNames, ::testing::ValuesIn(generatorNameCases),
                         testing_support::CaseName());

// A stand-in interface that counts its releases.
struct CountedInterface {
    int released = 0;
    void release() { ++released; }
};

TEST(RefHandle, FinishingReleasesOnlyWhenTheEndingCallFails)
{
    CountedInterface ended;
    fb::Ref<CountedInterface> closes(&ended);
    closes.finish([](CountedInterface*) {}); // a successful close drops the reference itself
    EXPECT_FALSE(closes);
    EXPECT_EQ(ended.released, 0);

    CountedInterface failing;
    fb::Ref<CountedInterface> fails(&failing);
    EXPECT_THROW(fails.finish([](CountedInterface*) { throw fb::Error("closing failed"); }), fb::Error);
    EXPECT_FALSE(fails);
    EXPECT_EQ(failing.released, 1);

    CountedInterface held;
    {
        fb::Ref<CountedInterface> scoped(&held);
    }
    EXPECT_EQ(held.released, 1);
}

} // namespace
