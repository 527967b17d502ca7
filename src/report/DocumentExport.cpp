#include "report/DocumentExport.h"

#include "report/DocumentPrinter.h"
#include "report/ExportDialog.h"
#include "report/ExportFormat.h"
#include "report/FileWriteError.h"
#include "report/SafeFileWrite.h"
#include "ui/FileDialogService.h"
#include "ui/MessageService.h"

#include <QFileInfo>

namespace report {

QString DocumentExport::withExtension(const QString& fileName, const QString& extension)
{
    if (!QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QLatin1Char('.') + extension;
}

QString DocumentExport::run(const std::function<Document()>& produce, QWidget* parent)
{
    ExportDialog choice(parent);
    if (choice.exec() != QDialog::Accepted)
        return {};
    if (choice.toPrinter()) {
        DocumentPrinter::printWithDialog(produce, parent);
        return {};
    }
    const auto& formats = ExportFormats::all();
    const ExportFormat& chosen = formats[static_cast<size_t>(std::max(0, choice.formatIndex()))];
    ui::SaveFileRequest request;
    request.caption = QStringLiteral("Salvar como");
    for (const ExportFormat& format : formats)
        request.filters << format.filter;
    request.filters << QStringLiteral("Todos os arquivos (*)");
    request.selectedFilter = chosen.filter;
    const ui::SaveFileAnswer answer = ui::FileDialogService::askSaveFileName(parent, request);
    if (answer.fileName.isEmpty())
        return {};
    const ExportFormat& format =
        answer.selectedFilter.isEmpty() ? chosen : ExportFormats::byFilter(answer.selectedFilter);
    const QString fileName = withExtension(answer.fileName, format.extension);
    const Document document = produce();
    try {
        SafeFileWrite::write(fileName, [&](QIODevice& device) { format.write(document, device); });
    } catch (const FileWriteError& failure) {
        ui::MessageService::showError(QString::fromStdString(failure.what()));
        return {};
    }
    return fileName;
}

} // namespace report
