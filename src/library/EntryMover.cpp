#include "library/EntryMover.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace library {

namespace {

bool existsOnDisk(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 || errno != ENOENT;
}

} // namespace

bool EntryMover::renameNoReplace(const QString& source, const QString& destination, int* error)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(destination);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    *error = errno;
    if (*error != EINVAL && *error != ENOSYS && *error != EOPNOTSUPP)
        return false;
    // A file system without the no-replace rename: test first, then rename.
    if (existsOnDisk(to)) {
        *error = EEXIST;
        return false;
    }
    if (::rename(from.constData(), to.constData()) == 0)
        return true;
    *error = errno;
    return false;
}

bool EntryMover::move(const QString& source, const QString& destination)
{
    int error = 0;
    if (renameNoReplace(source, destination, &error))
        return true;
    if (error != EXDEV)
        return false;
    return copyThenRemove(source, destination);
}

bool EntryMover::copyThenRemove(const QString& source, const QString& destination)
{
    if (existsOnDisk(QFile::encodeName(destination)))
        return false;
    static std::atomic<int> serial{0};
    const QFileInfo target(destination);
    const QString temporary = target.path() + QStringLiteral("/.%1.%2-%3.movendo")
                                                  .arg(target.fileName())
                                                  .arg(QCoreApplication::applicationPid())
                                                  .arg(++serial);
    if (!copyEntry(source, temporary)) {
        removeEntry(temporary);
        return false;
    }
    int error = 0;
    if (!renameNoReplace(temporary, destination, &error)) {
        removeEntry(temporary);
        return false;
    }
    // The copy is complete where it belongs; only now the source goes.
    return removeEntry(source);
}

bool EntryMover::copyEntry(const QString& source, const QString& destination)
{
    const QFileInfo info(source);
    if (info.isSymLink()) {
        // The link itself travels, not what it points to.
        QByteArray target(4096, '\0');
        const ssize_t length = ::readlink(QFile::encodeName(source).constData(), target.data(), target.size());
        if (length < 0 || length >= target.size())
            return false;
        target.truncate(length);
        return ::symlink(target.constData(), QFile::encodeName(destination).constData()) == 0;
    }
    if (info.isDir()) {
        if (!QDir().mkdir(destination))
            return false;
        const QStringList entries =
            QDir(source).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries)
            if (!copyEntry(source + QLatin1Char('/') + entry, destination + QLatin1Char('/') + entry))
                return false;
        QFile::setPermissions(destination, info.permissions());
        return true;
    }
    if (!info.isFile())
        return false; // devices, pipes and sockets are not copied
    if (!QFile::copy(source, destination))
        return false;
    QFile copy(destination);
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
    return true;
}

bool EntryMover::removeEntry(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

} // namespace library
