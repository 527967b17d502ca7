#include "report/export/StagedFiles.h"

#include "core/UnfinishedFiles.h"
#include "report/export/ExportError.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <utility>
#include <vector>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace report {

namespace {

QString failure(const QString& target, const QString& reason)
{
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(QDir::toNativeSeparators(target), reason);
}

// A temporary file with a write buffer of its own in front of an
// unbuffered file: the buffer goes down in writes that go on until every
// byte is down or the system refuses one, so that a short write (a full
// disk) leaves the system's reason ("No space left on device") as the
// file's error, where Qt's own buffer would leave none. Seeking, sizing and
// reading empty the buffer first (image writers seek back to fill in
// offsets).
class StagingFile : public QTemporaryFile {
public:
    using QTemporaryFile::QTemporaryFile;

    bool openUnbuffered() { return QTemporaryFile::open(QIODevice::ReadWrite | QIODevice::Unbuffered); }

    // Writes what the buffer holds; false when the system refused it.
    bool drain()
    {
        if (pending_.isEmpty())
            return !failed_;
        const QByteArray bytes = std::exchange(pending_, {});
        failed_ = failed_ || writeThrough(bytes.constData(), bytes.size()) != bytes.size();
        return !failed_;
    }

    bool seek(qint64 offset) override { return drain() && QTemporaryFile::seek(offset); }
    qint64 size() const override
    {
        const_cast<StagingFile*>(this)->drain();
        return QTemporaryFile::size();
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        if (failed_)
            return -1;
        pending_.append(data, length);
        if (pending_.size() >= bufferSize && !drain())
            return -1;
        return length;
    }
    qint64 readData(char* data, qint64 length) override
    {
        return drain() ? QTemporaryFile::readData(data, length) : -1;
    }

private:
    static constexpr qsizetype bufferSize = 1 << 16;
    QByteArray pending_;
    bool failed_ = false;

    qint64 writeThrough(const char* data, qint64 length)
    {
        qint64 done = 0;
        while (done < length) {
            const qint64 written = QTemporaryFile::writeData(data + done, length - done);
            if (written <= 0)
                return done;
            done += written;
        }
        return done;
    }
};

// True when the file's mode bits deny writing to this user. Root passes
// every access check, so for root only a file that nobody may write counts;
// a save dialog refuses such a file too.
bool isReadOnly(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const uid_t user = ::geteuid();
    if (user == 0)
        return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (status.st_uid == user)
        return (status.st_mode & S_IWUSR) == 0;
    bool inGroup = status.st_gid == ::getegid();
    if (!inGroup) {
        const int count = ::getgroups(0, nullptr);
        std::vector<gid_t> groups(static_cast<size_t>(std::max(count, 0)));
        if (count > 0 && ::getgroups(count, groups.data()) == count)
            inGroup = std::find(groups.begin(), groups.end(), status.st_gid) != groups.end();
    }
    return (status.st_mode & (inGroup ? S_IWGRP : S_IWOTH)) == 0;
}

} // namespace

StagedFiles::~StagedFiles()
{
    if (!committed_)
        removeTemporaries();
}

void StagedFiles::checkTarget(const QString& target)
{
    const QFileInfo info(target);
    if (target.isEmpty() || info.fileName().isEmpty())
        throw ExportError(QStringLiteral("Informe o nome do arquivo a gravar."));
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        throw ExportError(failure(target, QStringLiteral("a pasta \"%1\" não existe.")
                                              .arg(QDir::toNativeSeparators(folder.absoluteFilePath()))));
    if (!folder.isDir())
        throw ExportError(failure(target, QStringLiteral("\"%1\" não é uma pasta.")
                                              .arg(QDir::toNativeSeparators(folder.absoluteFilePath()))));
    if (info.isDir())
        throw ExportError(failure(target, QStringLiteral("já existe uma pasta com este nome.")));
    // Renaming over a file ignores the file's own permissions: a read-only
    // file is refused here, as a save dialog refuses it.
    if (isReadOnly(target))
        throw ExportError(failure(target, QStringLiteral("o arquivo existente é somente leitura.")));
}

StagedFiles::Entry& StagedFiles::stage(const QString& target)
{
    close();
    checkTarget(target);
    const QFileInfo info(target);
    auto file = std::make_unique<StagingFile>(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                              QStringLiteral(".XXXXXX"));
    file->setAutoRemove(false);
    if (!file->openUnbuffered())
        throw ExportError(failure(target, file->errorString()));
    entries_.push_back({file->fileName(), info.absoluteFilePath()});
    core::UnfinishedFiles::add(file->fileName());
    current_ = std::move(file);
    return entries_.back();
}

QIODevice& StagedFiles::open(const QString& target)
{
    stage(target);
    return *current_;
}

QString StagedFiles::reservePath(const QString& target)
{
    QString path = stage(target).temporary;
    close();
    return path;
}

void StagedFiles::close()
{
    if (!current_)
        return;
    std::unique_ptr<QFile> file = std::move(current_);
    // Every file opened here is a StagingFile.
    const bool flushed = static_cast<StagingFile*>(file.get())->drain() && file->flush();
    const QString reason = file->errorString();
    const bool failed = !flushed || file->error() != QFileDevice::NoError;
    file->close();
    if (failed || file->error() != QFileDevice::NoError)
        throw ExportError(failure(entries_.back().target, failed ? reason : file->errorString()));
}

void StagedFiles::commit()
{
    close();
    for (const Entry& entry : entries_) {
        // A replaced file keeps its permissions; a new one gets the usual ones.
        const QFileInfo old(entry.target);
        QFile::setPermissions(entry.temporary,
                              old.exists() ? old.permissions()
                                           : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                 QFile::ReadOther);
        // rename() replaces an older file in one step, unlike QFile::rename.
        if (std::rename(QFile::encodeName(entry.temporary).constData(),
                        QFile::encodeName(entry.target).constData()) != 0) {
            const QString reason = qt_error_string(errno);
            removeTemporaries();
            throw ExportError(failure(entry.target, reason));
        }
        core::UnfinishedFiles::forget(entry.temporary);
    }
    committed_ = true;
}

QStringList StagedFiles::targets() const
{
    QStringList names;
    for (const Entry& entry : entries_)
        names << entry.target;
    return names;
}

void StagedFiles::removeTemporaries()
{
    if (current_) {
        current_->close();
        current_.reset();
    }
    for (const Entry& entry : entries_) {
        QFile::remove(entry.temporary); // already renamed ones are gone: nothing happens
        core::UnfinishedFiles::forget(entry.temporary);
    }
}

} // namespace report
