#include "library/ObsoleteFolder.h"

#include "library/EntryMover.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace library {

ObsoleteFolder::ObsoleteFolder(const QString& path) : path_(path)
{
    if (!QFileInfo(path_).isDir())
        QDir().mkdir(path_);
    const QStringList entries =
        QDir(path_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& entry : entries)
        byFoldedName_[entry.toCaseFolded()].append(entry);
}

bool ObsoleteFolder::receive(const QString& source, const QString& name)
{
    // Only plain names arrive here; anything else could leave the folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return false;
    QStringList& standing = byFoldedName_[name.toCaseFolded()];
    // A file of the same name left by an earlier run is replaced.
    for (qsizetype i = standing.size() - 1; i >= 0; --i) {
        const QString existing = path_ + QLatin1Char('/') + standing[i];
        const QFileInfo info(existing);
        // A file that could be deleted, or a name that is gone already, no longer stands.
        const bool gone = !info.exists() && !info.isSymLink();
        if (gone || (info.isFile() && QFile::remove(existing)))
            standing.removeAt(i);
    }
    if (!standing.isEmpty())
        return false; // a folder (or what could not be removed) holds the name
    if (!EntryMover::move(source, path_ + QLatin1Char('/') + name))
        return false;
    standing.append(name);
    return true;
}

} // namespace library
