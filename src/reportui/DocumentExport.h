#pragma once

#include "report/PageModel.h"
#include "report/export/ExportFormats.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace report {

class Report;

// "Gerar Arquivo" of a report, in the order the user meets it: ask() asks
// where the pages go (a file of one of the offered formats, or a printer, with
// its print dialog) and the file name, every time; the caller then lays the
// pages out and hands them to write(), which prints them or writes the file
// whole or not at all. A failed write is shown with the file and the system's
// reason.
class DocumentExport {
public:
    explicit DocumentExport(QWidget* parent);
    ~DocumentExport();
    DocumentExport(const DocumentExport&) = delete;
    DocumentExport& operator=(const DocumentExport&) = delete;

    // False when the user cancelled one of the dialogs: nothing to lay out.
    bool ask();
    // Prints or writes the pages where ask() was told. Returns the file
    // written; empty when printed, refused, cancelled or failed.
    QString write(const Document& document);

    // True when ask() was told a PDF file: the report can then be written
    // with writePageByPage() instead of being laid out whole first.
    bool toPdfFile() const;
    // Writes the report into the PDF file ask() was told, laying it out page
    // by page (see PdfDevice::writeReportToFile). Returns the file written;
    // empty when cancelled or failed.
    QString writePageByPage(Report& report, const QString& subject);

    bool toPrinter() const { return printer_ != nullptr; }
    const QString& fileName() const { return fileName_; }

    // The name with the format's extension when the user typed none.
    static QString withExtension(const QString& fileName, const QString& extension);
    // The question asked before files beside the chosen one are replaced,
    // "3 arquivos ..." with the count in Brazilian notation ("1.234").
    static QString replaceQuestion(int existing);

private:
    // A format of one file per page replaces the files beside the chosen
    // name too: asks once for the whole set when any of them exists.
    bool mayReplace(const ExportDevice& device, const Document& document) const;
    // Runs `write` with the progress dialog behind the device, showing a
    // failure. Returns the file written; empty when cancelled or failed.
    QString writeShowingProgress(ExportDevice& device, int pages, const std::function<void()>& write);

    QWidget* parent_;
    std::vector<ExportFormat> formats_;
    const ExportFormat* format_ = nullptr;
    QString fileName_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace report
