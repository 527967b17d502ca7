#include "fb/Transaction.h"

#include "fb/Database.h"

namespace fb {

Transaction::Transaction(QObject* parent) : QObject(parent) {}

Transaction::~Transaction()
{
    if (handle_) {
        try {
            end(true);
        } catch (...) {
            // Nobody is left to tell; the reference goes with handle_.
        }
    }
    if (database_)
        database_->unregisterTransaction(this);
}

void Transaction::setDatabase(Database* database)
{
    if (database_)
        database_->unregisterTransaction(this);
    database_ = database;
    if (database_)
        database_->registerTransaction(this);
}

void Transaction::start()
{
    if (handle_)
        return;
    if (!database_)
        throw Error(QStringLiteral("Transação sem base de dados: %1").arg(objectName()));
    static const TransactionOptions options = TransactionOptions::noWait();
    handle_.reset(options.start(database_->attachment()));
}

Firebird::ITransaction* Transaction::handle()
{
    start();
    return handle_.get();
}

void Transaction::commit()
{
    end(true);
}

void Transaction::rollback()
{
    end(false);
}

void Transaction::end(bool commitWork)
{
    if (!handle_)
        return;
    emit aboutToEnd();
    if (commitWork) {
        Status status;
        handle_->commit(&status); // on failure the transaction stays running
        handle_.release();        // a successful commit dropped the reference
    } else {
        handle_.finish([](Firebird::ITransaction* transaction) {
            Status status;
            transaction->rollback(&status);
        });
    }
}

void Transaction::commitRetaining()
{
    if (!handle_)
        return;
    Status status;
    handle_->commitRetaining(&status);
}

void Transaction::rollbackRetaining()
{
    if (!handle_)
        return;
    Status status;
    handle_->rollbackRetaining(&status);
}

} // namespace fb
