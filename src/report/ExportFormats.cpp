#include "report/ExportFormat.h"

#include "report/PdfFile.h"

namespace report {

const std::vector<ExportFormat>& ExportFormats::all()
{
    // One line per format; PDF first, the default.
    static const std::vector<ExportFormat> formats{
        {QStringLiteral("PDF"), QStringLiteral("pdf"), QStringLiteral("Arquivos PDF (*.pdf *.PDF)"), &PdfFile::write},
    };
    return formats;
}

const ExportFormat& ExportFormats::byFilter(const QString& filter)
{
    for (const ExportFormat& format : all())
        if (format.filter == filter)
            return format;
    return all().front();
}

} // namespace report
