#include "PurgeFixture.h"

#include "core/Clock.h"
#include "db/TDMBanco.h"
#include "fb/Database.h"
#include "fb/Transaction.h"
#include "ui/Application.h"
#include "ui/MessageList.h"

namespace housekeeping_testing {

PurgeFixture::PurgeFixture() : audio(folder.file("audio.fdb"), testing_support::TestDatabase::Kind::Audio)
{
    folder.writeIni("BaseAudio.ini", audio.location());
    ui::Application::clearTerminate();
}

PurgeFixture::~PurgeFixture()
{
    disconnect();
    core::Clock::reset();
    ui::Application::clearTerminate();
}

void PurgeFixture::insertDated(const char* table, const char* keyColumn, const char* dateColumn,
                               const QStringList& dates)
{
    int key = 0;
    for (const QString& date : dates)
        audio.execute(QByteArray("INSERT INTO ") + table + " (" + keyColumn + ", " + dateColumn + ") VALUES (" +
                      QByteArray::number(++key) + ", '" + date.toLatin1() + "')");
}

QList<int> PurgeFixture::keysOf(const char* table, const char* keyColumn) const
{
    QList<int> keys;
    for (const QVariantList& row : audio.rows(QByteArray("SELECT ") + keyColumn + " FROM " + table + " ORDER BY 1"))
        keys << row.value(0).toInt();
    return keys;
}

TDMBanco* PurgeFixture::connect()
{
    banco_ = std::make_unique<TDMBanco>();
    ui::MessageList::showMessages(banco_->connectionFailures()); // as the task does
    return banco_.get();
}

void PurgeFixture::disconnect()
{
    banco_.reset();
}

struct RowLock::Parts {
    fb::Database database;
    fb::Transaction transaction;
};

RowLock::RowLock(const QByteArray& location, const QByteArray& updateSql) : parts_(std::make_unique<Parts>())
{
    parts_->database.setLocation(location);
    parts_->transaction.setDatabase(&parts_->database);
    parts_->database.executeImmediate(parts_->transaction.handle(), updateSql);
}

RowLock::~RowLock()
{
    parts_->transaction.rollback();
    parts_->database.close();
}

} // namespace housekeeping_testing
