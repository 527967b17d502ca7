#pragma once

#include <QString>

namespace library {

// The flat folder that obsolete entries of all audio folders are moved into.
// Names are told apart as the file system tells them: "X.mp3" and "x.mp3" are
// two files. An entry standing there under exactly the newcomer's name is
// replaced when it is a file (or a link to one); anything else (a folder)
// makes the move fail.
class ObsoleteFolder {
public:
    // Creates the folder when it is missing; a failure shows later as failed moves.
    explicit ObsoleteFolder(const QString& path);

    const QString& path() const { return path_; }

    // Moves the entry at source into the folder under its name; true when it
    // moved. A failed move leaves the entry, and what stood under its name
    // in the folder, as they were.
    bool receive(const QString& source, const QString& name);

private:
    QString path_;
};

} // namespace library
