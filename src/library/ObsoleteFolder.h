#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace library {

// The flat folder that obsolete entries of all audio folders are moved into.
// An entry there whose name equals the newcomer's without regard to letter
// case is the same name: a regular file is replaced, anything else (a folder)
// makes the move fail.
class ObsoleteFolder {
public:
    // Creates the folder when it is missing; a failure shows later as failed moves.
    explicit ObsoleteFolder(const QString& path);

    const QString& path() const { return path_; }

    // Moves the entry at source into the folder under its name; true when it moved.
    bool receive(const QString& source, const QString& name);

private:
    QString path_;
    QHash<QString, QStringList> byFoldedName_; // names standing in the folder
};

} // namespace library
