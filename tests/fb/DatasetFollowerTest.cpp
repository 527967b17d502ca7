#include "fb/DataSource.h"
#include "fb/Database.h"
#include "fb/Dataset.h"
#include "fb/DatasetFollower.h"
#include "fb/Transaction.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using testing_support::TestDatabase;

namespace {

class DatasetFollowing : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = std::make_unique<TestDatabase>(dir.path() + "/audio.fdb", TestDatabase::Kind::Audio);
        file->execute("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 5) DO BEGIN "
                      "INSERT INTO TB_BREAK (BREAK_CODIGO, BREAK_BREAK) VALUES (:I + 1, '08:00'); I = I + 1; END END");
        database.setLocation(file->location());
        transaction.setDatabase(&database);
        database.setDefaultTransaction(&transaction);
    }

    void TearDown() override { database.close(); }

    fb::Dataset* openBreaks()
    {
        auto* q = new fb::Dataset(&database);
        q->setDatabase(&database);
        q->setTransaction(&transaction);
        q->setSql({"SELECT BREAK_CODIGO FROM TB_BREAK ORDER BY BREAK_CODIGO"});
        q->open();
        return q;
    }

    QTemporaryDir dir;
    std::unique_ptr<TestDatabase> file;
    fb::Database database;
    fb::Transaction transaction;
};

TEST_F(DatasetFollowing, ConnectionsMoveToTheDatasetTheSourceIsGiven)
{
    fb::Dataset* first = openBreaks();
    fb::Dataset* second = openBreaks();
    fb::DataSource source;
    source.setDataset(first);
    fb::DatasetFollower follower(&source);
    QObject receiver;
    int scrolls = 0, changes = 0;
    follower.on(&fb::Dataset::afterScroll, &receiver, [&] { ++scrolls; });
    QObject::connect(&follower, &fb::DatasetFollower::datasetChanged, [&] { ++changes; });

    first->next();
    EXPECT_EQ(scrolls, 1);
    source.setDataset(second);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(follower.dataset(), second);
    first->next();
    EXPECT_EQ(scrolls, 1) << "the old dataset still reaches the receiver";
    second->next();
    EXPECT_EQ(scrolls, 2);
}

TEST_F(DatasetFollowing, ConnectionsMadeBeforeTheSourceHasADatasetHoldOnceItHasOne)
{
    fb::DataSource source;
    fb::DatasetFollower follower;
    QObject receiver;
    int scrolls = 0;
    follower.on(&fb::Dataset::afterScroll, &receiver, [&] { ++scrolls; });
    follower.setDataSource(&source);
    EXPECT_EQ(follower.dataset(), nullptr);
    fb::Dataset* dataset = openBreaks();
    source.setDataset(dataset);
    dataset->next();
    EXPECT_EQ(scrolls, 1);
}

TEST_F(DatasetFollowing, ADestroyedDatasetIsLetGo)
{
    fb::Dataset* dataset = openBreaks();
    fb::DataSource source;
    source.setDataset(dataset);
    fb::DatasetFollower follower(&source);
    fb::Dataset* seen = dataset;
    QObject::connect(&follower, &fb::DatasetFollower::datasetChanged, [&] { seen = follower.dataset(); });
    delete dataset;
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(follower.dataset(), nullptr);
}

TEST_F(DatasetFollowing, NeitherAGoneReceiverNorAGoneFollowerIsReached)
{
    fb::Dataset* first = openBreaks();
    fb::Dataset* second = openBreaks();
    fb::DataSource source;
    source.setDataset(first);
    int scrolls = 0;
    auto follower = std::make_unique<fb::DatasetFollower>(&source);
    {
        QObject receiver;
        follower->on(&fb::Dataset::afterScroll, &receiver, [&] { ++scrolls; });
    }
    source.setDataset(second);
    second->next();
    EXPECT_EQ(scrolls, 0);

    QObject receiver;
    follower->on(&fb::Dataset::afterScroll, &receiver, [&] { ++scrolls; });
    second->next();
    EXPECT_EQ(scrolls, 1);
    follower.reset();
    second->next();
    EXPECT_EQ(scrolls, 1) << "the connections outlive their follower";
}

TEST_F(DatasetFollowing, ADetailFollowsTheMasterDatasetItsSourceIsGivenLater)
{
    fb::Dataset* first = openBreaks();
    fb::Dataset* second = openBreaks();
    fb::DataSource source;
    source.setDataset(first);
    auto* detail = new fb::Dataset(&database);
    detail->setDatabase(&database);
    detail->setTransaction(&transaction);
    detail->setSql({"SELECT BREAK_CODIGO FROM TB_BREAK WHERE BREAK_CODIGO = :BREAK_CODIGO"});
    detail->setMasterSource(&source);
    detail->open();
    source.setDataset(second);
    second->last();
    ASSERT_TRUE(detail->isOpen());
    EXPECT_EQ(detail->field(0).value().toInt(), 5);
    int opens = 0;
    QObject::connect(detail, &fb::Dataset::afterOpen, [&] { ++opens; });
    first->next();
    EXPECT_EQ(opens, 0) << "the old master still moves the detail";
    first->close();
    EXPECT_TRUE(detail->isOpen()) << "closing the old master closed the detail";
}

} // namespace
