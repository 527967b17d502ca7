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

ProofPrinter::~ProofPrinter() = default;

void ProofPrinter::load(ProofReport& proof, const ProofSelection& selection)
{
    // The station data are read once per run.
    if (!data_.Q_Empresa->isOpen())
        data_.Q_Empresa->open();
    ProofQuery::compose(selection, ProofQuery::Use::Preview)
        .applyTo(selection.aired ? *data_.Q_Irradiacao : *data_.Q_Comercial);

    templatePath_ = ProofTemplate::path(programFolder_, selection);
    proof.report().loadFromFile(templatePath_);
    proof.setPeriod(QStringLiteral("ppDataInicio"), QStringLiteral("ppDataFim"), selection);
}

report::Document ProofPrinter::prepare(const ProofSelection& selection)
{
    ProofReport proof(data_);
    load(proof, selection);
    return proof.run();
}

report::PreviewDialog& ProofPrinter::openPreview(const ProofSelection& selection)
{
    preview_.reset();
    layout_.reset();
    proof_ = std::make_unique<ProofReport>(data_);
    load(*proof_, selection);
    layout_ = proof_->start();
    preview_ = std::make_unique<report::PreviewDialog>(*layout_, parent_);
    return *preview_;
}

void ProofPrinter::run(const ProofSelection& selection)
{
    report::PreviewDialog& preview = openPreview(selection);
    preview.exec();
    // A fetch that failed while the preview laid the rows out closed it.
    preview.rethrowFailure();
}

} // namespace airing
