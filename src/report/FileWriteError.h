#pragma once

#include <QString>

#include <stdexcept>

namespace report {

// A file that could not be written: names the file and the system's reason.
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const QString& fileName, const QString& reason)
        : std::runtime_error(describe(fileName, reason).toStdString())
    {
    }
    static QString describe(const QString& fileName, const QString& reason)
    {
        return QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, reason);
    }
};

} // namespace report
