#pragma once

#include <QString>

namespace library {

// Moves one file or folder to a new full path that must not exist yet. Within
// one file system it is a rename; across file systems the entry is copied
// (folders with everything in them) under a temporary name beside the
// destination, put in place, and only then removed at the source, so a
// failure at any point loses nothing.
class EntryMover {
public:
    // True when the entry now stands at the destination and no longer at the source.
    static bool move(const QString& source, const QString& destination);

private:
    static bool copyThenRemove(const QString& source, const QString& destination);
    static bool copyEntry(const QString& source, const QString& destination);
    static bool removeEntry(const QString& path);
    static bool renameNoReplace(const QString& source, const QString& destination, int* error);
};

} // namespace library
