#include "fb/TransactionOptions.h"

#include <ibase.h>

#include <algorithm>
#include <limits>

namespace fb {

TransactionOptions::TransactionOptions(std::chrono::seconds lockTimeout) : lockTimeout_(lockTimeout)
{
    block_.append(char(isc_tpb_version3));
    block_.append(char(isc_tpb_write));
    block_.append(char(isc_tpb_read_committed));
    block_.append(char(isc_tpb_rec_version));
    if (!waits()) {
        block_.append(char(isc_tpb_nowait));
        return;
    }
    block_.append(char(isc_tpb_wait));
    // The timeout item: tag, length, value in little-endian byte order.
    const auto seconds = static_cast<quint32>(lockTimeout_.count());
    block_.append(char(isc_tpb_lock_timeout));
    block_.append(char(sizeof seconds));
    for (unsigned i = 0; i < sizeof seconds; ++i)
        block_.append(char((seconds >> (8 * i)) & 0xFF));
}

TransactionOptions TransactionOptions::noWait()
{
    return TransactionOptions(std::chrono::seconds(0));
}

TransactionOptions TransactionOptions::waitingAtMost(std::chrono::seconds timeout)
{
    // The database takes the timeout as a 32-bit count of seconds.
    constexpr std::chrono::seconds longest(std::numeric_limits<qint32>::max());
    return TransactionOptions(std::clamp(timeout, std::chrono::seconds(1), longest));
}

Firebird::ITransaction* TransactionOptions::start(Firebird::IAttachment* attachment) const
{
    Status status;
    return attachment->startTransaction(&status, static_cast<unsigned>(block_.size()),
                                        reinterpret_cast<const unsigned char*>(block_.constData()));
}

} // namespace fb
