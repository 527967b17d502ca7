#include "core/WholeFile.h"

#include "core/FileFailure.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace core {

namespace {

QString nameOf(const QIODevice& device)
{
    if (const auto* file = qobject_cast<const QFileDevice*>(&device))
        return file->fileName();
    return QString();
}

} // namespace

QByteArray WholeFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileFailure::reading(path, file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileFailure::reading(path, file.errorString());
    return content;
}

void WholeFile::write(const QString& path, const QByteArray& content)
{
    write(path, [&content](QIODevice& device) { writeAll(device, content); });
}

void WholeFile::write(const QString& path, const std::function<void(QIODevice&)>& produce)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileFailure::writing(path, file.errorString());
    produce(file); // on an exception the temporary file is removed with `file`
    // The file must be on the disk before it takes the name; the commit below
    // would pass over a failing sync (a disk that fills up only now).
    if (::fsync(file.handle()) != 0)
        throw FileFailure::writing(path, qt_error_string(errno));
    if (!file.commit())
        throw FileFailure::writing(path, file.errorString());
}

void WholeFile::remove(const QString& path)
{
    QFile file(path);
    if (!file.remove())
        throw FileFailure::removing(path, file.errorString());
}

void WholeFile::writeAll(QIODevice& device, const QByteArray& bytes)
{
    // A disk that fills up takes part of a write without an error; only the
    // next write fails and carries the system's reason ("No space left on
    // device"), so what is left is written again until all is in or it fails.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            throw FileFailure::writing(nameOf(device), device.errorString());
        done += written;
    }
}

} // namespace core
