#include "report/export/PerPageDevice.h"

#include "report/export/ExportError.h"
#include "report/export/PageFileNames.h"

namespace report {

QStringList PerPageDevice::fileNames(const Document& document, const QString& fileName) const
{
    const PageFileNames names(fileName);
    QStringList result;
    const int pages = std::max<int>(1, static_cast<int>(document.pages.size()));
    for (int page = 0; page < pages; ++page)
        result << names.page(page);
    return result;
}

void PerPageDevice::writeToDevice(const Document&, QIODevice&) const
{
    throw ExportError(QStringLiteral("O formato %1 grava um arquivo por página e precisa de um nome de arquivo.")
                          .arg(formatName()));
}

} // namespace report
