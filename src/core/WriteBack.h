#pragma once

class QIODevice;

namespace core {

// Asks the system to start writing to disk what a file device holds so far,
// without waiting for it. A producer of a large file calls it every few
// megabytes: the flush that completes the file then has little left to wait
// for. Only a hint: it does nothing for other devices, and where the system
// cannot, the final flush does it all.
class WriteBack {
public:
    static void start(QIODevice& device);
};

} // namespace core
