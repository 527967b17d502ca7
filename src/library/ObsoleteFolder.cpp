#include "library/ObsoleteFolder.h"

#include "library/EntryMover.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace library {

ObsoleteFolder::ObsoleteFolder(const QString& path) : path_(path)
{
    if (!QFileInfo(path_).isDir())
        QDir().mkdir(path_);
}

bool ObsoleteFolder::receive(const QString& source, const QString& name)
{
    // Only plain names arrive here; anything else could leave the folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    const QString destination = path_ + QLatin1Char('/') + name;
    struct stat standing {};
    if (::lstat(QFile::encodeName(destination).constData(), &standing) != 0)
        return errno == ENOENT && EntryMover::move(source, destination);
    // A file left by an earlier run, or by another audio folder in this one,
    // gives way to the newcomer (a link to a file is such a file too).
    if (QFileInfo(destination).isFile())
        return EntryMover::replace(source, destination);
    return false; // a folder (or a pipe, or a broken link) holds the name
}

} // namespace library
