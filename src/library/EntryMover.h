#pragma once

#include <QString>

namespace library {

// Moves one file or folder to a new full path. Within one file system it is
// a rename; across file systems the entry is copied (folders with everything
// in them) under a temporary name beside the destination, flushed to the
// disk, put in place, and only then removed at the source. A move that fails
// leaves the source, and whatever stood at the destination, as they were;
// only a folder that could be removed at the source in part stays, complete,
// at the destination.
class EntryMover {
public:
    // The destination must not exist. True when the entry now stands at the
    // destination and no longer at the source.
    static bool move(const QString& source, const QString& destination);

    // The destination is a file (or a link) that the entry takes the place
    // of. The file is given up only once the entry stands complete in its
    // place; on failure it stays as it was.
    static bool replace(const QString& source, const QString& destination);

private:
    static bool moveAcross(const QString& source, const QString& destination, bool replacing);
    static bool renameOver(const QString& source, const QString& destination, int* error);
    static bool copyEntry(const QString& source, const QString& destination);
    static bool removeEntry(const QString& path);
    static bool renameNoReplace(const QString& source, const QString& destination, int* error);
    static QString temporaryBeside(const QString& destination);
};

} // namespace library
