#include "report/export/StagedFiles.h"

#include "report/export/ExportError.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

namespace report {

namespace {

QString failure(const QString& target, const QString& reason)
{
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(QDir::toNativeSeparators(target), reason);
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
}

StagedFiles::Entry& StagedFiles::stage(const QString& target)
{
    close();
    checkTarget(target);
    const QFileInfo info(target);
    auto file = std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                                 QStringLiteral(".XXXXXX"));
    file->setAutoRemove(false);
    if (!file->open())
        throw ExportError(failure(target, file->errorString()));
    entries_.push_back({file->fileName(), info.absoluteFilePath()});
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
    const QString path = stage(target).temporary;
    close();
    return path;
}

void StagedFiles::close()
{
    if (!current_)
        return;
    std::unique_ptr<QFile> file = std::move(current_);
    const bool flushed = file->flush();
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
    for (const Entry& entry : entries_)
        QFile::remove(entry.temporary); // already renamed ones are gone: nothing happens
}

} // namespace report
