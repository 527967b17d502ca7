#include "fb/ListReader.h"

#include "fb/Database.h"
#include "fb/Dataset.h"
#include "fb/Transaction.h"

#include <ibase.h>

namespace fb {

ListReader::ListReader(QObject* parent) : QObject(parent)
{
    worker_ = std::thread([this] { work(); });
}

ListReader::~ListReader()
{
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        pending_.reset();
        interrupt(lock);
    }
    wake_.notify_all();
    worker_.join();
}

quint64 ListReader::request(ListRequest list)
{
    const quint64 number = ++requested_;
    {
        std::unique_lock lock(mutex_);
        pending_ = Pending{number, std::move(list)};
        interrupt(lock); // the read under way answers an older request
    }
    wake_.notify_all();
    return number;
}

void ListReader::interrupt(std::unique_lock<std::mutex>&)
{
    if (!running_ || !attachment_)
        return;
    // The engine ends the statement with "operation was cancelled"; the
    // worker drops that answer, since a newer request or none is wanted.
    Status status;
    try {
        attachment_->cancelOperation(&status, fb_cancel_raise);
    } catch (const Error&) {
        // Nothing running any more: nothing to stop.
    }
}

void ListReader::work()
{
    // Database objects of this thread: the attachment stays for the next list.
    Database database;
    Transaction transaction;
    transaction.setDatabase(&database);
    database.setDefaultTransaction(&transaction);
    for (;;) {
        Pending next;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
            if (stopping_)
                break;
            next = std::move(*pending_);
            pending_.reset();
        }
        if (database.location() != next.list.location || !database.isConnected()) {
            try {
                database.close();
            } catch (const Error&) {
            }
            database.setLocation(next.list.location);
            database.setUser(next.list.connect.user);
            database.setPassword(next.list.connect.password);
            database.setDialect(next.list.connect.dialect);
        }
        std::vector<FieldDef> fields;
        std::vector<Row> rows;
        QString failure;
        for (int attempt = 0; attempt < 2; ++attempt) {
            failure.clear();
            try {
                Firebird::IAttachment* attachment = database.attachment();
                {
                    std::unique_lock lock(mutex_);
                    if (stopping_ || pending_)
                        break; // superseded before it started
                    running_ = next.number;
                    attachment_ = attachment;
                }
                Dataset list;
                list.setDatabase(&database);
                list.setTransaction(&transaction);
                list.setSql(next.list.sql);
                for (auto it = next.list.params.cbegin(); it != next.list.params.cend(); ++it)
                    list.setParam(it.key(), it.value());
                for (const FieldDef& def : next.list.declared)
                    list.declareField(def.name, def.type, def.size, def.required);
                list.open();
                list.fetchAll();
                fields.clear();
                for (int i = 0; i < list.fieldCount(); ++i)
                    fields.push_back(list.fieldDef(i));
                rows.assign(static_cast<size_t>(list.fetchedRows()), Row(fields.size()));
                for (int r = 0; r < list.fetchedRows(); ++r)
                    for (int c = 0; c < list.fieldCount(); ++c)
                        rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = list.valueAt(r, c);
                list.close();
                transaction.commit();
            } catch (const Error& error) {
                failure = error.text();
                try {
                    if (transaction.inTransaction())
                        transaction.rollback();
                } catch (const Error&) {
                }
            }
            bool again = false;
            {
                std::unique_lock lock(mutex_);
                running_ = 0;
                attachment_ = nullptr;
                // A cancel meant for the list read before may reach this one
                // when it came just as that one ended: read it once more.
                again = !failure.isEmpty() && !stopping_ && !pending_ && attempt == 0 &&
                        failure.contains(QLatin1String("cancelled"));
            }
            if (!again)
                break;
        }
        {
            std::unique_lock lock(mutex_);
            if (stopping_ || pending_)
                continue; // superseded: nobody waits for these rows
        }
        const quint64 number = next.number;
        if (failure.isEmpty())
            QMetaObject::invokeMethod(
                this,
                [this, number, fields = std::move(fields), rows = std::move(rows)]() mutable {
                    if (number != requested_)
                        return;
                    answered_ = number;
                    emit read(number, std::move(fields), std::move(rows));
                },
                Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(
                this,
                [this, number, failure] {
                    if (number != requested_)
                        return;
                    answered_ = number;
                    emit failed(number, failure);
                },
                Qt::QueuedConnection);
    }
    try {
        database.close();
    } catch (const Error&) {
    }
}

} // namespace fb
