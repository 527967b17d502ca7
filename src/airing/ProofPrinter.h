#pragma once

#include "airing/ProofSelection.h"
#include "report/PageModel.h"

#include <QString>

class QWidget;
class TDM_Irradiacao;

namespace airing {

// "Visualizar": queries the airing log or the schedule for the selection,
// loads the template of the selection from the Relatorios folder (from disk
// on every click), writes the period into ppDataInicio and ppDataFim and
// shows the pages in the modal preview.
class ProofPrinter {
public:
    ProofPrinter(TDM_Irradiacao& data, QString programFolder, QWidget* parent);

    // Returns when the preview closes. Failures (query, template) raise with
    // their message and stop the steps after them.
    void run(const ProofSelection& selection);

    // Everything up to the preview: the pages it would show.
    report::Document prepare(const ProofSelection& selection);
    // The template file the last prepare() loaded.
    const QString& templatePath() const { return templatePath_; }

private:
    TDM_Irradiacao& data_;
    QString programFolder_;
    QWidget* parent_;
    QString templatePath_;
};

} // namespace airing
