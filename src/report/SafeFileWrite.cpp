#include "report/SafeFileWrite.h"

#include "report/FileWriteError.h"

#include <QSaveFile>

namespace report {

void SafeFileWrite::write(const QString& fileName, const std::function<void(QIODevice&)>& writer)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw FileWriteError(fileName, file.errorString());
    try {
        writer(file);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileWriteError(fileName, reason);
    }
    if (!file.commit())
        throw FileWriteError(fileName, file.errorString());
}

} // namespace report
