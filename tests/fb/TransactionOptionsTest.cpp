#include "fb/TransactionOptions.h"
#include "fb/script/ScriptRunner.h"
#include "support/IsqlParity.h"
#include "support/NamedCase.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ibase.h>


namespace {

using testing_support::TestDatabase;

// The lock timeout a running transaction reports (-1: waits for ever, 0: no wait).
int reportedLockTimeout(Firebird::ITransaction* transaction)
{
    fb::Status status;
    const unsigned char items[] = {isc_info_tra_lock_timeout, isc_info_end};
    unsigned char buffer[32] = {};
    transaction->getInfo(&status, sizeof items, items, sizeof buffer, buffer);
    EXPECT_EQ(buffer[0], isc_info_tra_lock_timeout);
    const int length = buffer[1] | (buffer[2] << 8);
    return int(isc_portable_integer(buffer + 3, short(length)));
}

struct OptionsCase : testing_support::NamedCase {
    fb::TransactionOptions options;
    int lockTimeout;
};

class TransactionOptionsTest : public testing::TestWithParam<OptionsCase> {};

TEST_P(TransactionOptionsTest, TheDatabaseTakesTheLockTimeout)
{
    QTemporaryDir dir;
    const TestDatabase database(dir.filePath("t.fdb"), TestDatabase::Kind::Empty);
    fb::Ref<Firebird::IAttachment> attachment(fb::attachDatabase(database.location(), fb::ConnectParams()));
    fb::Ref<Firebird::ITransaction> transaction(GetParam().options.start(attachment.get()));
    EXPECT_EQ(reportedLockTimeout(transaction.get()), GetParam().lockTimeout);
    fb::Status status;
    transaction->commit(&status);
    transaction.release();
    attachment->detach(&status);
    attachment.release();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransactionOptionsTest,
    testing::Values(OptionsCase{"NoWait", fb::TransactionOptions::noWait(), 0},
                    OptionsCase{"SixtySeconds", fb::TransactionOptions::waitingAtMost(std::chrono::seconds(60)), 60},
                    OptionsCase{"AtLeastOneSecond", fb::TransactionOptions::waitingAtMost(std::chrono::seconds(0)), 1}),
    testing_support::CaseName());

// A lock held elsewhere longer than the runner waits: after the timeout the
// statement fails with the database's update-conflict error and is reported
// like any other; the next statement runs.
TEST(ScriptRunnerLockTimeout, ALockHeldTooLongIsReportedAsAFailingStatement)
{
    QTemporaryDir dir;
    const TestDatabase database(dir.filePath("t.fdb"), TestDatabase::Kind::Empty);
    database.execute("CREATE TABLE T (A INTEGER)");
    database.execute("INSERT INTO T VALUES (1)");

    fb::Ref<Firebird::IAttachment> other(fb::attachDatabase(database.location(), fb::ConnectParams()));
    fb::Ref<Firebird::ITransaction> holder(fb::TransactionOptions::noWait().start(other.get()));
    fb::Status status;
    const char update[] = "UPDATE T SET A = 2";
    other->execute(&status, holder.get(), 0, update, 3, nullptr, nullptr, nullptr, nullptr);

    fb::ScriptRunner runner;
    runner.setLockTimeout(std::chrono::seconds(1));
    std::vector<QString> errors;
    runner.setErrorHandler([&](const QString& error, const QByteArray&) {
        errors.push_back(error);
        return true;
    });
    runner.setScript("CONNECT '" + database.location() + "';\nUPDATE T SET A = 3;\nINSERT INTO T VALUES (4);\n");
    runner.execute();
    holder->rollback(&status);
    holder.release();
    runner.close();
    other->detach(&status);
    other.release();

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("update conflicts with concurrent update")) << errors[0].toStdString();
    EXPECT_EQ(runner.failureCount(), 1);
    EXPECT_EQ(testing_support::queryRows(database.path(), "SELECT A FROM T ORDER BY A"), (std::vector<QByteArray>{"1", "4"}));
}

} // namespace
