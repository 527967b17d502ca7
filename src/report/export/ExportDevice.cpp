#include "report/export/ExportDevice.h"

#include "report/export/ExportError.h"
#include "report/export/StagedFiles.h"

#include <QDir>

namespace report {

QString ExportDevice::filter() const
{
    return QStringLiteral("%1 (*.%2)").arg(formatName(), extension());
}

void ExportDevice::pageDone(int done, int total) const
{
    if (progress_ && !progress_(done, total))
        throw ExportCancelled();
}

QStringList ExportDevice::fileNames(const Document&, const QString& fileName) const
{
    return {fileName};
}

void ExportDevice::writeToFile(const Document& document, const QString& fileName) const
{
    // Every name is checked before anything is written, so a bad name late in
    // the set does not cost the work of the pages before it.
    for (const QString& name : fileNames(document, fileName))
        StagedFiles::checkTarget(name);
    StagedFiles files;
    writeFiles(document, fileName, files);
    files.commit();
}

void ExportDevice::writeFiles(const Document& document, const QString& fileName, StagedFiles& files) const
{
    writeOneFile(fileName, files, [&](QIODevice& device) { writeToDevice(document, device); });
}

void ExportDevice::writeOneFile(const QString& fileName, StagedFiles& files,
                                const std::function<void(QIODevice& device)>& write)
{
    QIODevice& device = files.open(fileName);
    try {
        write(device);
    } catch (const ExportCancelled&) {
        throw;
    } catch (const ExportError& error) {
        files.close(); // a failed file reports itself under its real name
        throw ExportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                              .arg(QDir::toNativeSeparators(fileName), error.reason()),
                          error.reason());
    }
    files.close();
}

} // namespace report
