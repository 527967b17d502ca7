#include "core/WholeFile.h"

#include "core/FileFailure.h"

#include <QFile>
#include <QSaveFile>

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
    if (device.write(bytes) != bytes.size())
        throw FileFailure::writing(nameOf(device), device.errorString());
}

} // namespace core
