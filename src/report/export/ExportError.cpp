#include "report/export/ExportError.h"

#include <QFileDevice>

#include <cerrno>

namespace report {

ExportError::ExportError(const QString& text, const QString& reason)
    : std::runtime_error(text.toStdString())
    , text_(text)
    , reason_(reason)
{
}

ExportCancelled::ExportCancelled()
    : ExportError(QStringLiteral("Exportação cancelada."))
{
}

ExportError ExportError::writeFailed(const QIODevice& device)
{
    // A failed write(2) leaves its reason in errno when Qt has none to give.
    const int code = errno;
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    const QString reason = file && file->error() != QFileDevice::NoError ? file->errorString()
                           : code != 0                                    ? qt_error_string(code)
                                                                          : device.errorString();
    return ExportError(QStringLiteral("Não foi possível gravar: %1").arg(reason), reason);
}

} // namespace report
