#include "report/DocumentExport.h"

#include "report/DocumentPrinter.h"
#include "report/ExportDialog.h"
#include "report/export/ExportError.h"
#include "report/export/ExportFormats.h"
#include "ui/FileDialogService.h"
#include "ui/MessageService.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

namespace report {

QString DocumentExport::withExtension(const QString& fileName, const QString& extension)
{
    if (!QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QLatin1Char('.') + extension;
}

QString DocumentExport::run(const std::function<Document()>& produce, QWidget* parent)
{
    const std::vector<ExportFormat> formats = exportFormats();
    ExportDialog choice(formats, parent);
    if (choice.exec() != QDialog::Accepted)
        return {};
    if (choice.toPrinter()) {
        DocumentPrinter::printWithDialog(produce, parent);
        return {};
    }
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
    // The type left selected in the file dialog wins; "all files" keeps the one chosen before.
    const ExportFormat* selected = formatByFilter(formats, answer.selectedFilter);
    const ExportFormat& format = selected ? *selected : chosen;
    const QString fileName = withExtension(answer.fileName, format.extension);
    const Document document = produce();
    const std::unique_ptr<ExportDevice> device = format.create();
    // A long export shows its progress and can be stopped; a short one never shows it.
    QProgressDialog progress(QStringLiteral("Gerando o arquivo..."), QStringLiteral("Cancelar"), 0,
                             static_cast<int>(document.pages.size()), parent);
    progress.setWindowTitle(QStringLiteral("Gerar Arquivo"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1500);
    device->setProgress([&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    try {
        device->writeToFile(document, fileName);
    } catch (const ExportCancelled&) {
        return {};
    } catch (const ExportError& failure) {
        progress.reset();
        ui::MessageService::showError(failure.text());
        return {};
    }
    return fileName;
}

} // namespace report
