#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace library {

// The list of commercial audio files in use that the suite writes
// ("txt/Comerciais.txt"): fixed columns, 1-90 the file name, 91-135 the
// display name, the rest ignored. The list ends at the end of the file or at
// its first empty line. Bytes are kept as they are (the stations' code page).
class CommercialList {
public:
    struct Entry {
        QByteArray arquivo; // trimmed; empty when the slice held only blanks
        QByteArray nome;
    };

    // The entries of the file's whole content.
    static QList<Entry> parse(const QByteArray& content);
    // Reads the whole file first; raises std::runtime_error ("File not found"
    // for a missing file) when it cannot be read.
    static QList<Entry> read(const QString& path);
};

} // namespace library
