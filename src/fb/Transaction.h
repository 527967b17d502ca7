#pragma once

#include "fb/Client.h"

#include <QObject>

namespace fb {

class Database;

// A transaction on one database: read committed, record versions, no waiting
// on locks. It starts on first use and stays running through commit and
// rollback with retaining; closing its database commits it.
class Transaction : public QObject {
    Q_OBJECT
public:
    explicit Transaction(QObject* parent = nullptr);
    ~Transaction() override;

    void setDatabase(Database* database);
    Database* database() const { return database_; }

    bool inTransaction() const { return bool(handle_); }
    void start();
    // Starts the transaction (and opens the database) when it is not running.
    Firebird::ITransaction* handle();

    void commit();
    void rollback();
    void commitRetaining();
    void rollbackRetaining();

signals:
    // Emitted before a hard commit or rollback ends the transaction: open
    // cursors of this transaction die with it.
    void aboutToEnd();

private:
    friend class Database;
    void end(bool commitWork);

    Database* database_ = nullptr;
    Ref<Firebird::ITransaction> handle_;
};

} // namespace fb
