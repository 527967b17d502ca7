#include "airing/ProofExporter.h"

#include "airing/ProofQuery.h"
#include "airing/ProofReport.h"
#include "airing/TDM_Irradiacao.h"
#include "fb/Dataset.h"
#include "reportui/DocumentExport.h"
#include "report/DatasetPipeline.h"
#include "report/TemplateLoader.h"
#include "report/export/PdfDevice.h"
#include "ui/MessageService.h"

#include <QFile>

static void initProofLayouts()
{
    // The layouts live in a static library: name their resource so the linker keeps it.
    Q_INIT_RESOURCE(ProofLayouts);
}

namespace airing {

const QString ProofExporter::notAiredMessage = QStringLiteral("A Opção de Gerar Arquivo é somente para Irradiados");

ProofExporter::ProofExporter(TDM_Irradiacao& data, QWidget* parent) : data_(data), parent_(parent)
{
    initProofLayouts();
}

void ProofExporter::openStation()
{
    // The station data are read once per run.
    if (!data_.Q_Empresa->isOpen())
        data_.Q_Empresa->open();
}

report::Document ProofExporter::prepare(const ProofSelection& selection)
{
    openStation();
    ProofQuery::compose(selection, ProofQuery::Use::Export).applyTo(*data_.Q_Irradiacao);
    return layOut(selection);
}

void ProofExporter::writePdf(const ProofSelection& selection, const QString& fileName)
{
    ProofQuery::compose(selection, ProofQuery::Use::Export).applyTo(*data_.Q_Irradiacao);
    report::DatasetPipeline airings(*data_.Q_Irradiacao);
    writePdf(selection, airings, fileName);
}

void ProofExporter::writePdf(const ProofSelection& selection, report::Pipeline& airings, const QString& fileName)
{
    openStation();
    ProofReport proof(data_);
    setUp(proof, selection);
    proof.report().addPipeline(ProofReport::airingsPipeline, &airings);
    report::PdfDevice().writeReportToFile(proof.report(), proof.subject(), fileName);
}

report::Document ProofExporter::layOut(const ProofSelection& selection)
{
    ProofReport proof(data_);
    setUp(proof, selection);
    return proof.run();
}

void ProofExporter::setUp(ProofReport& proof, const ProofSelection& selection)
{
    const bool byDevice = selection.findBy == ProofSelection::FindBy::Device;
    QFile layout(byDevice ? QStringLiteral(":/airing/RPArquivoDisp.xml") : QStringLiteral(":/airing/RPArquivoCont.xml"));
    if (!layout.open(QIODevice::ReadOnly))
        throw std::runtime_error("layout of the export missing from the program");
    proof.report().setLayout(
        report::TemplateLoader::load(layout, byDevice ? QStringLiteral("RPArquivoDisp") : QStringLiteral("RPArquivoCont")));
    if (byDevice)
        proof.setPeriod(QStringLiteral("ppDataInicialDisp"), QStringLiteral("ppDataFinalDisp"), selection);
    else
        proof.setPeriod(QStringLiteral("ppLabel6"), QStringLiteral("ppLabel9"), selection);
}

QString ProofExporter::run(const ProofSelection& selection)
{
    openStation();
    if (!selection.aired) {
        ui::MessageService::showMessage(notAiredMessage);
        return {};
    }
    // The rows are read before the dialogs ask where they go; the pages are
    // laid out only once the user has chosen, then written there.
    ProofQuery::compose(selection, ProofQuery::Use::Export).applyTo(*data_.Q_Irradiacao);
    report::DocumentExport exporting(parent_);
    if (!exporting.ask())
        return {};
    // A PDF is written as it is laid out, a page at a time; other formats
    // take the whole document.
    if (exporting.toPdfFile()) {
        ProofReport proof(data_);
        setUp(proof, selection);
        return exporting.writePageByPage(proof.report(), proof.subject());
    }
    return exporting.write(layOut(selection));
}

} // namespace airing
