#pragma once

#include "fb/Database.h"
#include "fb/Dataset.h"
#include "fb/Table.h"
#include "fb/Transaction.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// An embedded audio database of its own for each test, with a connection and
// its transaction, and datasets on it.
class AudioDatasetFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A query on the test's connection (owned by the connection object).
    fb::Dataset* query(const QStringList& sql);
    // TB_BREAK as a table dataset, read in key order.
    fb::Table* breakTable();
    // Rows of TB_BREAK with keys 1..count, all at '08:00'.
    void insertBreaks(int count);

    QTemporaryDir dir;
    std::unique_ptr<TestDatabase> file;
    fb::Database database;
    fb::Transaction transaction;
};

} // namespace testing_support
