#include "airing/ProofReport.h"

#include "airing/ProofSubject.h"
#include "airing/TDM_Irradiacao.h"
#include "report/TemplateError.h"

namespace airing {

ProofReport::ProofReport(TDM_Irradiacao& data)
    : empresa_(*data.Q_Empresa), irradiacao_(*data.Q_Irradiacao), comercial_(*data.Q_Comercial)
{
    report_.addPipeline(QStringLiteral("DBRPEmpresa"), &empresa_);
    report_.addPipeline(QStringLiteral("DBRPIrradiacao"), &irradiacao_);
    report_.addPipeline(QStringLiteral("DBRPNotIrradiacao"), &comercial_);
}

void ProofReport::setPeriod(const QString& startLabel, const QString& endLabel, const ProofSelection& selection)
{
    for (const QString& label : {startLabel, endLabel})
        if (!report_.hasLabel(label))
            throw report::TemplateError(
                QStringLiteral("O modelo %1 não tem o rótulo %2, que recebe o período do comprovante.")
                    .arg(report_.layout().fileName, label));
    // Always day/month/year, whatever date format another window left in force.
    const QString format = QStringLiteral("dd/MM/yyyy");
    report_.setLabelCaption(startLabel, selection.start.toString(format));
    report_.setLabelCaption(endLabel, selection.end.toString(format));
    subject_ = ProofSubject::of(selection);
}

report::Document ProofReport::run()
{
    report::Document document = report_.run();
    document.subject = subject_;
    return document;
}

} // namespace airing
