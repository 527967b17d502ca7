#include "reportui/DocumentExport.h"

#include "report/export/ExportError.h"
#include "report/export/PdfDevice.h"
#include "reportui/DocumentPrinter.h"
#include "reportui/ExportDialog.h"
#include "ui/FileDialogService.h"
#include "ui/MessageService.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>
#include <QProgressDialog>

namespace report {

DocumentExport::DocumentExport(QWidget* parent) : parent_(parent), formats_(exportFormats()) {}

DocumentExport::~DocumentExport() = default;

QString DocumentExport::withExtension(const QString& fileName, const QString& extension)
{
    if (!QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QLatin1Char('.') + extension;
}

QString DocumentExport::replaceQuestion(int existing)
{
    const QString count = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(existing);
    if (existing == 1)
        return QStringLiteral("Esta exportação grava um arquivo por página e 1 arquivo com esses nomes já existe. "
                              "Deseja substituí-lo?");
    return QStringLiteral("Esta exportação grava um arquivo por página e %1 arquivos com esses nomes já existem. "
                          "Deseja substituí-los?")
        .arg(count);
}

bool DocumentExport::ask()
{
    format_ = nullptr;
    fileName_.clear();
    printer_.reset();
    ExportDialog choice(formats_, parent_);
    if (choice.exec() != QDialog::Accepted)
        return false;
    if (choice.toPrinter()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!DocumentPrinter::askPrinter(*printer, 0, parent_))
            return false;
        printer_ = std::move(printer);
        return true;
    }
    const ExportFormat& chosen = formats_[static_cast<size_t>(std::max(0, choice.formatIndex()))];
    ui::SaveFileRequest request;
    request.caption = QStringLiteral("Salvar como");
    for (const ExportFormat& format : formats_)
        request.filters << format.filter;
    request.filters << QStringLiteral("Todos os arquivos (*)");
    request.selectedFilter = chosen.filter;
    const ui::SaveFileAnswer answer = ui::FileDialogService::askSaveFileName(parent_, request);
    if (answer.fileName.isEmpty())
        return false;
    // The type left selected in the file dialog wins; "all files" keeps the one chosen before.
    const ExportFormat* selected = formatByFilter(formats_, answer.selectedFilter);
    format_ = selected ? selected : &chosen;
    fileName_ = withExtension(answer.fileName, format_->extension);
    return true;
}

bool DocumentExport::mayReplace(const ExportDevice& device, const Document& document) const
{
    if (device.isSingleFile())
        return true;
    const QStringList names = device.fileNames(document, fileName_);
    int existing = 0;
    bool besideTheChosen = false; // the chosen name itself was confirmed in the file dialog
    for (const QString& name : names) {
        if (!QFileInfo::exists(name))
            continue;
        ++existing;
        if (name != fileName_)
            besideTheChosen = true;
    }
    return !besideTheChosen || ui::MessageService::confirm(replaceQuestion(existing));
}

QString DocumentExport::write(const Document& document)
{
    if (printer_) {
        DocumentPrinter::print(document, *printer_);
        return {};
    }
    if (!format_)
        return {};
    const std::unique_ptr<ExportDevice> device = format_->create();
    if (!mayReplace(*device, document))
        return {};
    return writeShowingProgress(*device, static_cast<int>(document.pages.size()),
                                [&] { device->writeToFile(document, fileName_); });
}

bool DocumentExport::toPdfFile() const
{
    return !printer_ && format_ && dynamic_cast<PdfDevice*>(format_->create().get()) != nullptr;
}

QString DocumentExport::writePageByPage(Report& report, const QString& subject)
{
    if (!toPdfFile())
        return {};
    PdfDevice pdf;
    return writeShowingProgress(pdf, 0, [&] { pdf.writeReportToFile(report, subject, fileName_); });
}

QString DocumentExport::writeShowingProgress(ExportDevice& device, int pages, const std::function<void()>& write)
{
    // A long export shows its progress and can be stopped; a short one never shows it.
    QProgressDialog progress(QStringLiteral("Gerando o arquivo..."), QStringLiteral("Cancelar"), 0, pages, parent_);
    progress.setWindowTitle(QStringLiteral("Gerar Arquivo"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1500);
    device.setProgress([&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    try {
        write();
    } catch (const ExportCancelled&) {
        return {};
    } catch (const ExportError& failure) {
        progress.reset();
        ui::MessageService::showError(failure.text());
        return {};
    }
    return fileName_;
}

} // namespace report
