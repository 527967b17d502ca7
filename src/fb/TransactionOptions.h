#pragma once

// The parameters every transaction of the layer starts with: read committed,
// reading the newest committed version of a row (rec_version), writable.
// By default a lock conflict fails at once (nowait), as the tasks expect;
// the script runner waits instead, for a bounded time, as isql does.

#include "fb/Client.h"

#include <QByteArray>

#include <chrono>

namespace fb {

class TransactionOptions {
public:
    // read_committed, rec_version, nowait.
    static TransactionOptions noWait();
    // read_committed, rec_version, wait on a lock for at most `timeout`
    // (whole seconds, at least one); then the statement fails with the
    // database's lock-timeout error.
    static TransactionOptions waitingAtMost(std::chrono::seconds timeout);

    std::chrono::seconds lockTimeout() const { return lockTimeout_; }
    bool waits() const { return lockTimeout_.count() > 0; }

    // The transaction parameter block for IAttachment::startTransaction.
    const QByteArray& parameterBlock() const { return block_; }
    // Starts a transaction with these parameters; the caller owns it.
    Firebird::ITransaction* start(Firebird::IAttachment* attachment) const;

private:
    explicit TransactionOptions(std::chrono::seconds lockTimeout);

    std::chrono::seconds lockTimeout_;
    QByteArray block_;
};

} // namespace fb
