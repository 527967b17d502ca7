#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace report {

// Writes a file whole or not at all: the content goes to a temporary file in
// the target folder, renamed over the target only when complete, so an older
// file of that name stays intact until then. Raises FileWriteError with the
// file and the system's reason; a writer that throws leaves nothing behind.
class SafeFileWrite {
public:
    static void write(const QString& fileName, const std::function<void(QIODevice&)>& writer);
};

} // namespace report
