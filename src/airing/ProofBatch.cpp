#include "airing/ProofBatch.h"

#include "airing/ContractAirings.h"
#include "airing/ProofExporter.h"
#include "airing/ProofFileName.h"
#include "airing/ProofIndex.h"
#include "airing/ProofQuery.h"
#include "airing/TDM_Irradiacao.h"
#include "core/Ansi.h"
#include "db/AudioComponents.h"
#include "fb/Dataset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QSet>

#include <exception>
#include <memory>
#include <vector>

namespace airing {

namespace {

struct Contract {
    QByteArray contract;
    QByteArray client;
    bool clientNull = false;
    qlonglong airings = 0;
};

// The contracts with their clients as the airing log holds them, with the
// airings of each in the period; the same rows the contract list of the
// search window offers, limited to the period.
std::vector<Contract> contractsOf(TDMBanco& banco, const QDate& start, const QDate& end)
{
    fb::Dataset query;
    db::bindToAudio(banco, &query, "Q_ContratosPeriodo");
    query.setSql({"Select IRR_CONTRATO, IRR_CLIENTE, COUNT(*) AS INSERCOES FROM TB_IRRADIACAO",
                  "Where IRR_DATA >= :DATAINICIAL AND IRR_DATA <= :DATAFINAL",
                  "AND IRR_CONTRATO <> '0' AND IRR_CONTRATO <> ''", "GROUP BY IRR_CONTRATO, IRR_CLIENTE",
                  "ORDER BY IRR_CONTRATO, IRR_CLIENTE"});
    query.setUnidirectional(true);
    query.setParam(QStringLiteral("DATAINICIAL"), ProofQuery::periodStart(start));
    query.setParam(QStringLiteral("DATAFINAL"), ProofQuery::periodEnd(end));
    query.open();
    std::vector<Contract> contracts;
    for (; !query.eof(); query.next()) {
        const fb::Field client = query.fieldByName(QStringLiteral("IRR_CLIENTE"));
        contracts.push_back({query.fieldByName(QStringLiteral("IRR_CONTRATO")).asBytes(), client.asBytes(),
                             client.isNull(), query.fieldByName(QStringLiteral("INSERCOES")).asInteger()});
    }
    query.close();
    return contracts;
}

// The period's airings of every contract the list offers, once, in the
// list's order; within a contract in the order of the proof's own query.
void openPeriodAirings(TDMBanco& banco, fb::Dataset& query, const QDate& start, const QDate& end)
{
    db::bindToAudio(banco, &query, "Q_IrradiacoesPeriodo");
    query.setSql({"Select * FROM TB_IRRADIACAO", "Where IRR_DATA >= :DATAINICIAL AND IRR_DATA <= :DATAFINAL",
                  "AND IRR_CONTRATO <> '0' AND IRR_CONTRATO <> ''",
                  "ORDER BY IRR_CONTRATO, IRR_CLIENTE, IRR_DATA, IRR_HORA"});
    query.setUnidirectional(true);
    query.setParam(QStringLiteral("DATAINICIAL"), ProofQuery::periodStart(start));
    query.setParam(QStringLiteral("DATAFINAL"), ProofQuery::periodEnd(end));
    query.open();
}

void print(std::FILE* stream, const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stream);
    std::fflush(stream);
}

} // namespace

ProofBatch::ProofBatch(TDM_Irradiacao& data, const QDate& start, const QDate& end, const QString& folder)
    : data_(data), start_(start), end_(end), folder_(folder)
{
}

int ProofBatch::run(std::FILE* out, std::FILE* err)
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    const QString period = start_.toString(format) + QStringLiteral(" a ") + end_.toString(format);
    const QDir folder(folder_);
    if (!QDir().mkpath(folder_)) {
        print(err, QStringLiteral("Não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(folder_)));
        return 1;
    }

    std::vector<Contract> contracts;
    try {
        contracts = contractsOf(data_.banco(), start_, end_);
    } catch (const std::exception& error) {
        print(err, QStringLiteral("Não foi possível ler o registro de irradiações: %1").arg(QString::fromUtf8(error.what())));
        return 1;
    }

    // The proofs an earlier run of the period wrote: those of contracts that
    // no longer have airings in it go once this run's index is written.
    const QString indexPath = folder.filePath(ProofIndex::fileName);
    QStringList previous = ProofIndex::filesListed(indexPath);

    // The period is read once, in contract order, and each proof takes its
    // contract's rows from it; a contract whose rows are not where the list
    // puts them (another program changed the log meanwhile) is queried alone.
    fb::Dataset periodAirings;
    std::unique_ptr<ContractAirings> airings;
    QSet<QByteArray> ahead;
    try {
        openPeriodAirings(data_.banco(), periodAirings, start_, end_);
        airings = std::make_unique<ContractAirings>(periodAirings);
        for (const Contract& contract : contracts)
            ahead.insert(ContractAirings::keyOf(contract.contract, contract.client, contract.clientNull));
    } catch (const std::exception& error) {
        print(err, QStringLiteral("Não foi possível ler o registro de irradiações: %1").arg(QString::fromUtf8(error.what())));
        return 1;
    }

    ProofExporter exporter(data_, nullptr);
    ProofFileName names;
    ProofIndex index;
    int failed = 0;
    for (const Contract& contract : contracts) {
        const QByteArray key = ContractAirings::keyOf(contract.contract, contract.client, contract.clientNull);
        ahead.remove(key);
        qlonglong written = contract.airings;
        const QString contractText = core::Ansi::decode(contract.contract);
        const QString clientText = core::Ansi::decode(contract.client);
        const QString fileName = names.take(contract.contract, contract.client);
        previous.removeAll(fileName);
        try {
            // The window's export matches the client by equality, which a
            // missing name never meets: its proof would show none of the airings.
            if (contract.clientNull)
                throw std::runtime_error("o registro de irradiações não tem o nome do cliente");
            ProofSelection selection;
            selection.aired = true;
            selection.start = start_;
            selection.end = end_;
            selection.byClient = true;
            selection.findBy = ProofSelection::FindBy::Contract;
            selection.contract = contract.contract;
            selection.client = contract.client;
            if (airings->seek(key, ahead)) {
                exporter.writePdf(selection, *airings, folder.filePath(fileName));
                written = airings->rowsRead();
            } else {
                exporter.writePdf(selection, folder.filePath(fileName));
            }
        } catch (const std::exception& error) {
            ++failed;
            print(err, QStringLiteral("Contrato %1 - %2: %3").arg(contractText, clientText, QString::fromUtf8(error.what())));
            continue;
        }
        index.add({contractText, clientText, written, fileName});
        print(out, QStringLiteral("%1 (%2 inserções)").arg(QDir::toNativeSeparators(folder.filePath(fileName))).arg(written));
    }

    try {
        index.write(indexPath);
        for (const QString& stale : previous) {
            // Only a plain name of this folder, as this program writes them.
            if (stale.contains(u'/') || stale.contains(u'\\') || !stale.endsWith(QStringLiteral(".pdf")) ||
                !QFileInfo(folder.filePath(stale)).isFile())
                continue;
            if (QFile::remove(folder.filePath(stale)))
                print(out, QStringLiteral("%1 removido: o contrato não tem mais irradiações no período")
                               .arg(QDir::toNativeSeparators(folder.filePath(stale))));
        }
    } catch (const std::exception& error) {
        ++failed;
        print(err, QStringLiteral("Índice: %1").arg(QString::fromUtf8(error.what())));
    }
    print(out, QStringLiteral("Período de %1: %2 comprovante(s) gravado(s) em %3; %4 com falha.")
                   .arg(period)
                   .arg(index.size())
                   .arg(QDir::toNativeSeparators(folder.absolutePath()))
                   .arg(failed));
    return failed == 0 ? 0 : 1;
}

} // namespace airing
