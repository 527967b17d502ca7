#pragma once

#include <QByteArray>
#include <QList>

namespace rundown {

// The lines of a day file's content that are imported, without their line
// ends (CR, LF or CR LF): the import stops at the first empty line or at a
// line that starts with Ctrl-Z, the end-of-file mark of old DOS editors.
QList<QByteArray> dayFileLines(const QByteArray& content);

} // namespace rundown
