#pragma once

#include "airing/ProofSelection.h"
#include "report/PageModel.h"

#include <QString>

class QWidget;
class TDM_Irradiacao;

namespace report {
class Pipeline;
}

namespace airing {

class ProofReport;

// "Gerar Arquivo": the proof of one contract (RPArquivoCont) or one device
// name (RPArquivoDisp) over the whole period, aired commercials only, written
// to a file the user names (PDF by default) or sent to a printer.
class ProofExporter {
public:
    ProofExporter(TDM_Irradiacao& data, QWidget* parent);

    // Returns the file written; empty when nothing was (not-aired mode,
    // cancelled, printed, failed). Query failures raise with their message.
    QString run(const ProofSelection& selection);

    // Queries and lays the proof out: the pages that would be written.
    report::Document prepare(const ProofSelection& selection);
    // Queries and writes the proof as PDF under `fileName`, page by page, so
    // that a proof of any length is written in the memory of a few pages.
    // Failures raise with their message.
    void writePdf(const ProofSelection& selection, const QString& fileName);
    // The same, from airings read elsewhere: `airings` stands for the
    // selection's query (the same rows, in the same order).
    void writePdf(const ProofSelection& selection, report::Pipeline& airings, const QString& fileName);

    static const QString notAiredMessage;

private:
    void openStation();
    // Loads the export's layout into `proof` and writes the period into it.
    static void setUp(ProofReport& proof, const ProofSelection& selection);
    report::Document layOut(const ProofSelection& selection);

    TDM_Irradiacao& data_;
    QWidget* parent_;
};

} // namespace airing
