#pragma once

// The connection a script runner works on, with its two transactions: the
// runner's own, started on first use, and the definition transaction that
// carries each definition statement and is committed right after it (unless
// automatic commit of definitions is off). As in isql, statements are
// prepared on the definition transaction, which always sees the newest
// committed metadata, and both transactions wait on a lock held elsewhere,
// for a bounded time so that an unattended update never hangs for ever.
// Closing the connection commits what is still running. Every failure
// raises fb::Error.

#include "fb/Client.h"
#include "fb/TransactionOptions.h"

#include <QByteArray>

#include <chrono>
#include <optional>
#include <vector>

namespace fb {

class ScriptSession {
public:
    ScriptSession() = default;
    ~ScriptSession(); // closes; a failure there is dropped
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    bool connected() const { return static_cast<bool>(attachment_); }

    // Closes the current connection (committing) and attaches to location.
    // The client dialect is lowered to the database's own when that is lower.
    void connect(const QByteArray& location, const ConnectParams& params);
    // Closes the current connection and runs CREATE DATABASE / CREATE SCHEMA
    // in the client dialect; the new database becomes the connection.
    // location and params are kept for a later RECONNECT.
    void createDatabase(const QByteArray& statement, const QByteArray& location, const ConnectParams& params);
    // Commits, then drops the connected database.
    void dropDatabase();
    // Commits, detaches and attaches again to the same database.
    void reconnect();
    // Commits what is running and detaches. If the commit fails, the work is
    // rolled back, the connection is still closed, and the error is raised.
    void close();

    void commit(bool retain);
    void rollback(bool retain);
    // Commits the runner's transaction and starts one with the statement's
    // parameters (SET TRANSACTION ...).
    void setTransaction(const QByteArray& statement);
    // Prepares and executes one SQL statement: a definition goes to the
    // definition transaction and is committed (automatic commit on), anything
    // else runs in the runner's transaction; rows are fetched and dropped.
    // With plan-only on, the statement is prepared and not executed.
    void execute(const QByteArray& statement);

    // SET BULK_INSERT: the statement prepared once, then run for rows given
    // as texts (std::nullopt for NULL) that the database converts to the
    // parameters' types.
    Ref<Firebird::IStatement> prepareForRows(const QByteArray& statement);
    void executeRow(Firebird::IStatement* statement, const std::vector<std::optional<QByteArray>>& values);

    int dialect() const { return dialect_; }
    void setDialect(int dialect) { dialect_ = dialect; }
    bool autoDdl() const { return autoDdl_; }
    void setAutoDdl(bool on) { autoDdl_ = on; }
    // Character set of the next CONNECT (empty: none, bytes pass unchanged).
    const QByteArray& charset() const { return charset_; }
    void setCharset(const QByteArray& charset) { charset_ = charset; }

    bool planOnly() const { return planOnly_; }
    void setPlanOnly(bool on) { planOnly_ = on; }
    // How long a statement waits on a lock before it fails (default kLockTimeout).
    void setLockTimeout(std::chrono::seconds timeout) { options_ = TransactionOptions::waitingAtMost(timeout); }
    std::chrono::seconds lockTimeout() const { return options_.lockTimeout(); }

    bool transactionActive() const { return static_cast<bool>(transaction_); }

    static constexpr std::chrono::seconds kLockTimeout{60};

    // The text of the error raised when there is no connection.
    static QString noConnectionText();

private:
    void requireConnection() const;
    void attach();
    void adoptDatabaseDialect();
    Firebird::ITransaction* transaction();
    Firebird::ITransaction* ddlTransaction();
    // Where statements are prepared: the definition transaction, or the
    // runner's when definitions are not committed on their own.
    Firebird::ITransaction* prepareTransaction();
    Ref<Firebird::IStatement> prepare(const QByteArray& statement);
    static void commitTransaction(Ref<Firebird::ITransaction>& transaction, bool retain);
    static void rollbackQuietly(Ref<Firebird::ITransaction>& transaction);

    Ref<Firebird::IAttachment> attachment_;
    Ref<Firebird::ITransaction> transaction_;    // the runner's
    Ref<Firebird::ITransaction> ddlTransaction_; // definitions
    QByteArray location_;
    ConnectParams params_;
    TransactionOptions options_ = TransactionOptions::waitingAtMost(kLockTimeout);
    int dialect_ = 3;
    bool autoDdl_ = true;
    bool planOnly_ = false;
    QByteArray charset_;
};

} // namespace fb
