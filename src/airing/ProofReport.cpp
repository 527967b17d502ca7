#include "airing/ProofReport.h"

#include "airing/ProofSubject.h"
#include "airing/TDM_Irradiacao.h"
#include "core/DateFormat.h"
#include "report/TemplateError.h"

namespace airing {

const QString ProofReport::airingsPipeline = QStringLiteral("DBRPIrradiacao");

ProofReport::ProofReport(TDM_Irradiacao& data)
    : empresa_(*data.Q_Empresa), irradiacao_(*data.Q_Irradiacao), comercial_(*data.Q_Comercial)
{
    report_.addPipeline(QStringLiteral("DBRPEmpresa"), &empresa_);
    report_.addPipeline(airingsPipeline, &irradiacao_);
    report_.addPipeline(QStringLiteral("DBRPNotIrradiacao"), &comercial_);
    // The station's proofs always print day/month/year.
    report_.setDateFormat(core::DateFormat::dayMonthYear());
}

void ProofReport::setPeriod(const QString& startLabel, const QString& endLabel, const ProofSelection& selection)
{
    for (const QString& label : {startLabel, endLabel})
        if (!report_.hasLabel(label))
            throw report::TemplateError(
                QStringLiteral("O modelo %1 não tem o rótulo %2, que recebe o período do comprovante.")
                    .arg(report_.layout().fileName, label));
    const core::DateFormat dates = core::DateFormat::dayMonthYear();
    report_.setLabelCaption(startLabel, dates.toText(selection.start));
    report_.setLabelCaption(endLabel, dates.toText(selection.end));
    subject_ = ProofSubject::of(selection);
}

report::Document ProofReport::run()
{
    report::Document document = report_.run();
    document.subject = subject_;
    return document;
}

std::unique_ptr<report::ReportLayout> ProofReport::start()
{
    std::unique_ptr<report::ReportLayout> layout = report_.start();
    layout->setSubject(subject_);
    return layout;
}

} // namespace airing
