#include "airing/ProofPrinter.h"

#include "airing/ProofQuery.h"
#include "airing/ProofReport.h"
#include "airing/ProofTemplate.h"
#include "airing/TDM_Irradiacao.h"
#include "fb/Dataset.h"
#include "reportui/PreviewDialog.h"

namespace airing {

ProofPrinter::ProofPrinter(TDM_Irradiacao& data, QString programFolder, QWidget* parent)
    : data_(data), programFolder_(std::move(programFolder)), parent_(parent)
{
}

report::Document ProofPrinter::prepare(const ProofSelection& selection)
{
    // The station data are read once per run.
    if (!data_.Q_Empresa->isOpen())
        data_.Q_Empresa->open();
    ProofQuery::compose(selection, ProofQuery::Use::Preview)
        .applyTo(selection.aired ? *data_.Q_Irradiacao : *data_.Q_Comercial);

    templatePath_ = ProofTemplate::path(programFolder_, selection);
    ProofReport proof(data_);
    proof.report().loadFromFile(templatePath_);
    proof.setPeriod(QStringLiteral("ppDataInicio"), QStringLiteral("ppDataFim"), selection);
    return proof.run();
}

void ProofPrinter::run(const ProofSelection& selection)
{
    const report::Document pages = prepare(selection);
    report::PreviewDialog preview(pages, parent_);
    preview.exec();
}

} // namespace airing
