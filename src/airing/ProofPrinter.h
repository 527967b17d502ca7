#pragma once

#include "airing/ProofSelection.h"
#include "report/PageModel.h"

#include <QString>

#include <memory>

class QWidget;
class TDM_Irradiacao;

namespace report {
class PreviewDialog;
class ReportLayout;
} // namespace report

namespace airing {

class ProofReport;

// "Visualizar": queries the airing log or the schedule for the selection,
// loads the template of the selection from the Relatorios folder (from disk
// on every click), writes the period into ppDataInicio and ppDataFim and
// shows the pages in the modal preview: the first page at once, the rest laid
// out while the preview is shown.
class ProofPrinter {
public:
    ProofPrinter(TDM_Irradiacao& data, QString programFolder, QWidget* parent);
    ~ProofPrinter();

    // Returns when the preview closes. Failures (query, template, and the
    // rows' fetch while the preview lays them out) raise with their message
    // and stop the steps after them.
    void run(const ProofSelection& selection);

    // Everything run() does up to showing the preview: the preview over the
    // layout started, its first page laid out. It belongs to the printer (until
    // the next call or the printer's end); the caller shows it.
    report::PreviewDialog& openPreview(const ProofSelection& selection);

    // Everything up to the preview: the pages it would show.
    report::Document prepare(const ProofSelection& selection);
    // The template file the last prepare() loaded.
    const QString& templatePath() const { return templatePath_; }

    // What the steps above start from: the query for the selection opened,
    // its template and the period loaded into `proof`.
    void load(ProofReport& proof, const ProofSelection& selection);

private:

    TDM_Irradiacao& data_;
    QString programFolder_;
    QWidget* parent_;
    QString templatePath_;
    // The open preview and what it reads, released in reverse order.
    std::unique_ptr<ProofReport> proof_;
    std::unique_ptr<report::ReportLayout> layout_;
    std::unique_ptr<report::PreviewDialog> preview_;
};

} // namespace airing
