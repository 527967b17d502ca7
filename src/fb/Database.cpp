#include "fb/Database.h"

#include "fb/Transaction.h"

namespace fb {

Database::Database(QObject* parent) : QObject(parent) {}

Database::~Database()
{
    try {
        close();
    } catch (...) {
        // A failing commit at the very end has nobody left to report to, and
        // nothing may leave a destructor.
    }
    for (Transaction* transaction : transactions_)
        transaction->database_ = nullptr;
}

void Database::open()
{
    if (attachment_)
        return;
    attachment_.reset(attachDatabase(location_, params_));
}

void Database::close()
{
    if (!attachment_)
        return;
    // Work still running is kept: every transaction commits before the detach.
    std::exception_ptr failure;
    for (Transaction* transaction : transactions_) {
        try {
            if (transaction->inTransaction())
                transaction->commit();
        } catch (...) {
            failure = std::current_exception();
            try {
                transaction->end(false);
            } catch (...) {
                // A broken database refuses the rollback too; the detach below ends it.
            }
        }
    }
    emit aboutToDisconnect();
    try {
        attachment_.finish([](Firebird::IAttachment* attachment) {
            Status status;
            attachment->detach(&status);
        });
    } catch (...) {
        // The connection is gone either way (a broken database fails its
        // detach); a commit failure above says more.
    }
    if (failure)
        std::rethrow_exception(failure);
}

Firebird::IAttachment* Database::attachment()
{
    open();
    return attachment_.get();
}

void Database::executeImmediate(Firebird::ITransaction* transaction, const QByteArray& sql)
{
    Status status;
    attachment()->execute(&status, transaction, 0, sql.constData(), static_cast<unsigned>(params_.dialect),
                          nullptr, nullptr, nullptr, nullptr);
}

void Database::registerTransaction(Transaction* transaction)
{
    if (!transactions_.contains(transaction))
        transactions_.append(transaction);
}

void Database::unregisterTransaction(Transaction* transaction)
{
    transactions_.removeAll(transaction);
}

} // namespace fb
