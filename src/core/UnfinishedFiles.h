#pragma once

#include <QString>

namespace core {

// The temporary files that are being written under a name of their own and
// renamed to the file they become once complete. A run ended by a signal
// removes them before it ends, so an interrupted write leaves nothing behind:
// neither a half-written file under the real name nor a hidden temporary.
class UnfinishedFiles {
public:
    static void add(const QString& path);
    static void forget(const QString& path);
    // Deletes every file still listed; safe to call from any thread.
    static void removeAll();
};

} // namespace core
