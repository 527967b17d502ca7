#include "airing/ProofQuery.h"

#include "fb/Dataset.h"

namespace airing {

QDateTime ProofQuery::periodStart(const QDate& start)
{
    return QDateTime(start, QTime(0, 0, 0));
}

QDateTime ProofQuery::periodEnd(const QDate& end)
{
    return QDateTime(end, QTime(23, 59, 59));
}

ProofQuery ProofQuery::compose(const ProofSelection& selection, Use use)
{
    ProofQuery query;
    const bool byContract = selection.byClient && selection.findBy == ProofSelection::FindBy::Contract;
    const bool byDevice = selection.byClient && selection.findBy == ProofSelection::FindBy::Device;
    auto& p = query.parameters;
    if (selection.aired || use == Use::Export) {
        query.lines << QStringLiteral("Select * FROM TB_IRRADIACAO")
                    << QStringLiteral("Where IRR_DATA >= :DATAINICIAL AND IRR_DATA <= :DATAFINAL");
        if (selection.byBlock && use == Use::Preview) {
            query.lines << QStringLiteral(" and IRR_BREAK = :BREAK");
            p[QStringLiteral("BREAK")] = selection.block;
        }
        if (byContract) {
            query.lines << QStringLiteral(" and IRR_CONTRATO =:Contrato and IRR_CLIENTE = :CLIENTE");
            p[QStringLiteral("Contrato")] = selection.contract;
            p[QStringLiteral("CLIENTE")] = selection.client;
        }
        if (byDevice) {
            query.lines << QStringLiteral(" and IRR_NOMEDISPOSITIVO = :NomeDispositivo");
            p[QStringLiteral("NomeDispositivo")] = selection.device;
        }
        query.lines << QStringLiteral("ORDER BY IRR_DATA, IRR_HORA");
    } else {
        query.lines << QStringLiteral("Select * FROM TB_COMERCIAL")
                    << QStringLiteral("Where COM_DATA >= :DATAINICIAL AND COM_DATA <= :DATAFINAL");
        if (selection.byBlock) {
            query.lines << QStringLiteral(" and COM_BREAK = :BREAK");
            p[QStringLiteral("BREAK")] = selection.block;
        }
        if (byContract) {
            query.lines << QStringLiteral(" and COM_CONTRATO =:Contrato and COM_NOMECLIENTE = :CLIENTE");
            p[QStringLiteral("Contrato")] = selection.contract;
            p[QStringLiteral("CLIENTE")] = selection.client;
        }
        if (byDevice) {
            // The device names offered are those of the airing log; the
            // schedule names the material in COM_CLIENTE.
            query.lines << QStringLiteral(" and COM_CLIENTE =:CLIENTE");
            p[QStringLiteral("CLIENTE")] = selection.device;
        }
        query.lines << QStringLiteral("ORDER BY COM_DATA, COM_BREAK");
    }
    p[QStringLiteral("DATAINICIAL")] = periodStart(selection.start);
    p[QStringLiteral("DATAFINAL")] = periodEnd(selection.end);
    return query;
}

void ProofQuery::applyTo(fb::Dataset& dataset) const
{
    dataset.close();
    // The proof reads its rows once, front to back, as the pages are laid
    // out: only the current row is held, whatever the period's size.
    dataset.setUnidirectional(true);
    dataset.setSql(lines);
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        dataset.setParam(it.key(), it.value());
    dataset.open();
}

} // namespace airing
