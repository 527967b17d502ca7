#include "support/AudioDatasetFixture.h"

namespace testing_support {

void AudioDatasetFixture::SetUp()
{
    file = std::make_unique<TestDatabase>(dir.path() + "/audio.fdb", TestDatabase::Kind::Audio);
    database.setLocation(file->location());
    transaction.setDatabase(&database);
    database.setDefaultTransaction(&transaction);
}

void AudioDatasetFixture::TearDown()
{
    database.close();
}

fb::Dataset* AudioDatasetFixture::query(const QStringList& sql)
{
    auto* dataset = new fb::Dataset(&database);
    dataset->setDatabase(&database);
    dataset->setTransaction(&transaction);
    dataset->setSql(sql);
    return dataset;
}

fb::Table* AudioDatasetFixture::breakTable()
{
    auto* table = new fb::Table(&database);
    table->setDatabase(&database);
    table->setTransaction(&transaction);
    table->setTableName("TB_BREAK");
    return table;
}

void AudioDatasetFixture::insertBreaks(int count)
{
    file->execute("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + QByteArray::number(count) +
                  ") DO BEGIN INSERT INTO TB_BREAK (BREAK_CODIGO, BREAK_BREAK) VALUES (:I + 1, '08:00'); "
                  "I = I + 1; END END");
}

} // namespace testing_support
