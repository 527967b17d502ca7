#pragma once

#include <QByteArray>
#include <QString>

namespace core {

// Reads a file that comes from outside (a script, a day file) only when it
// is a regular file. A device such as /dev/zero never ends and a FIFO waits
// for a writer that may never come: both are refused before a byte is read.
// The type is checked before the file is opened and again on the opened
// file (opened without waiting, so a FIFO put in its place meanwhile is
// refused too, not waited on).
class RegularFile {
public:
    // Empty when the whole file is in `content`; otherwise the reason it
    // could not be read (the system's text, as QFile gives it) and `content`
    // is empty.
    static QString read(const QString& path, QByteArray& content);
};

} // namespace core
