#include "rundown/RundownFile.h"

#include <QFile>
#include <stdexcept>

QByteArray RundownFile::readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()).toStdString());
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()).toStdString());
    return content;
}

void RundownFile::remove(const QString& path)
{
    QFile file(path);
    if (!file.remove())
        throw std::runtime_error(
            QStringLiteral("Não foi possível apagar o arquivo %1: %2").arg(path, file.errorString()).toStdString());
}
