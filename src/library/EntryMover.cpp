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
    return moveAcross(source, destination, false);
}

bool EntryMover::replace(const QString& source, const QString& destination)
{
    int error = 0;
    if (renameOver(source, destination, &error))
        return true;
    if (error != EXDEV)
        return false;
    return moveAcross(source, destination, true);
}

bool EntryMover::renameOver(const QString& source, const QString& destination, int* error)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(destination);
    struct stat old {};
    struct stat arriving {};
    if (::lstat(from.constData(), &arriving) != 0 || ::lstat(to.constData(), &old) != 0) {
        *error = errno;
        return false;
    }
    if (!S_ISDIR(arriving.st_mode)) {
        // Two names of one file: rename(2) would leave both; the source name goes.
        if (arriving.st_dev == old.st_dev && arriving.st_ino == old.st_ino) {
            if (::unlink(from.constData()) == 0)
                return true;
            *error = errno;
            return false;
        }
        // The file or link takes the old one's place in one step.
        if (::rename(from.constData(), to.constData()) == 0)
            return true;
        *error = errno;
        return false;
    }
    // A folder cannot be renamed over a file: the file steps aside under a
    // temporary name, the folder takes its place, and only then the file goes.
    const QByteArray aside = QFile::encodeName(temporaryBeside(destination));
    if (::rename(to.constData(), aside.constData()) != 0) {
        *error = errno;
        return false;
    }
    if (!renameNoReplace(source, destination, error)) {
        ::rename(aside.constData(), to.constData());
        return false;
    }
    ::unlink(aside.constData());
    return true;
}

bool EntryMover::moveAcross(const QString& source, const QString& destination, bool replacing)
{
    if (!replacing && existsOnDisk(QFile::encodeName(destination)))
        return false; // nothing to copy for
    const QString copy = temporaryBeside(destination);
    if (!copyEntry(source, copy)) {
        removeEntry(copy);
        return false;
    }
    const QByteArray to = QFile::encodeName(destination);
    const QByteArray copied = QFile::encodeName(copy);
    const bool folder = QFileInfo(copy).isDir() && !QFileInfo(copy).isSymLink();

    // The file being replaced keeps a second name until the source is gone,
    // so that it can come back if the source cannot be removed. A file copy
    // is renamed over it; a folder copy needs the name free.
    QByteArray kept;
    bool keptAsLink = false;
    if (replacing) {
        kept = QFile::encodeName(temporaryBeside(destination));
        keptAsLink = !folder && ::link(to.constData(), kept.constData()) == 0;
        if (!keptAsLink && ::rename(to.constData(), kept.constData()) != 0) {
            removeEntry(copy);
            return false;
        }
    }
    int error = 0;
    const bool placed =
        keptAsLink ? ::rename(copied.constData(), to.constData()) == 0 : renameNoReplace(copy, destination, &error);
    if (!placed) {
        removeEntry(copy);
        if (keptAsLink)
            ::unlink(kept.constData());
        else if (replacing)
            ::rename(kept.constData(), to.constData());
        return false;
    }
    // The copy is complete where it belongs; only now the source goes.
    if (removeEntry(source)) {
        if (replacing)
            ::unlink(kept.constData());
        return true;
    }
    if (!QFileInfo(source).isDir() || QFileInfo(source).isSymLink()) {
        // The source stands as it was: the earlier state comes back.
        if (replacing)
            ::rename(kept.constData(), to.constData());
        else
            removeEntry(destination);
        return false;
    }
    // A folder that could be removed only in part: the complete copy stays.
    if (replacing)
        ::unlink(kept.constData());
    return false;
}

QString EntryMover::temporaryBeside(const QString& destination)
{
    static std::atomic<int> serial{0};
    const QFileInfo target(destination);
    return target.path() +
        QStringLiteral("/.%1.%2-%3.movendo")
            .arg(target.fileName())
            .arg(QCoreApplication::applicationPid())
            .arg(++serial);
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
    // On the disk before it takes the place of anything.
    QFile copy(destination);
    if (!copy.open(QIODevice::ReadWrite))
        return false;
    copy.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
    return ::fsync(copy.handle()) == 0;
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
