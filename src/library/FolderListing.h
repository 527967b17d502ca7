#pragma once

#include <QString>
#include <QStringList>

namespace library {

// Lists a folder by a pattern (a full path ending in a mask) as the audio
// folders are searched: every entry (files and subfolders, hidden and system
// ones included) except names that begin with "."; a folder that does not
// exist gives an empty list. The folder is found without regard to letter
// case when the disk spells it otherwise.
class FolderListing {
public:
    static QStringList list(const QString& pattern);

    // Ascending without regard to letter case, compared as the locale orders
    // words; names equal that way keep a fixed order among themselves.
    static void sortNames(QStringList& names);

    // Whether a name matches a mask; "*" and "*.*" match every name.
    static bool matches(const QString& name, const QString& mask);
};

} // namespace library
