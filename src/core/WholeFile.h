#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace core {

// Reads and writes files as a whole, as bytes. A file is written under a
// temporary name in its own folder and takes its final name only when it is
// complete, so a failure leaves the previous file as it was and never a half
// of the new one. Every failure raises FileFailure naming the file and the
// system's reason.
class WholeFile {
public:
    static QByteArray read(const QString& path);

    static void write(const QString& path, const QByteArray& content);
    // The content is produced onto the device (unbuffered: the producer writes
    // in large pieces of its own); an exception from it abandons the file.
    static void write(const QString& path, const std::function<void(QIODevice&)>& produce);

    static void remove(const QString& path);

    // Writes all of the bytes or raises FileFailure naming the device's file.
    static void writeAll(QIODevice& device, const QByteArray& bytes);
};

} // namespace core
