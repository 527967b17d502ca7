#include "core/FileFailure.h"

#include <QDir>

namespace core {

FileFailure::FileFailure(const QString& verb, const QString& path, const QString& reason)
    : std::runtime_error(QStringLiteral("Não foi possível %1 o arquivo %2: %3")
                             .arg(verb, QDir::toNativeSeparators(path), reason)
                             .toStdString())
{
}

FileFailure FileFailure::reading(const QString& path, const QString& reason)
{
    return FileFailure(QStringLiteral("ler"), path, reason);
}

FileFailure FileFailure::writing(const QString& path, const QString& reason)
{
    return FileFailure(QStringLiteral("gravar"), path, reason);
}

FileFailure FileFailure::removing(const QString& path, const QString& reason)
{
    return FileFailure(QStringLiteral("apagar"), path, reason);
}

} // namespace core
