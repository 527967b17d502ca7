#pragma once

#include "fb/Client.h"

#include <QObject>

namespace fb {

class Transaction;

// A connection to one Firebird database in SQL dialect 1. It opens on first
// use with the location it has at that moment; closing it commits a running
// default transaction first.
class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    // Connection string as the client library takes it: a file path (opened
    // embedded) or "host:path" for a server.
    void setLocation(const QByteArray& location) { location_ = location; }
    QByteArray location() const { return location_; }

    void setUser(const QByteArray& user) { params_.user = user; }
    void setPassword(const QByteArray& password) { params_.password = password; }
    void setDialect(int dialect) { params_.dialect = dialect; }
    int dialect() const { return params_.dialect; }
    // User, password and dialect, for a second attachment to the same database.
    const ConnectParams& connectParams() const { return params_; }

    void setDefaultTransaction(Transaction* transaction) { defaultTransaction_ = transaction; }
    Transaction* defaultTransaction() const { return defaultTransaction_; }

    bool isConnected() const { return bool(attachment_); }
    void open();
    void close();
    // Opens the connection when it is closed.
    Firebird::IAttachment* attachment();

    // Runs one statement with no parameters and no result in a transaction.
    void executeImmediate(Firebird::ITransaction* transaction, const QByteArray& sql);

signals:
    // Emitted before the attachment goes: prepared statements release their handles.
    void aboutToDisconnect();

private:
    friend class Transaction;
    void registerTransaction(Transaction* transaction);
    void unregisterTransaction(Transaction* transaction);

    QByteArray location_;
    ConnectParams params_;
    Transaction* defaultTransaction_ = nullptr;
    QList<Transaction*> transactions_;
    Ref<Firebird::IAttachment> attachment_;
};

} // namespace fb
