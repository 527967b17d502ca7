#include "airing/TDM_Irradiacao.h"

#include "db/AudioComponents.h"
#include "fb/DataSource.h"
#include "fb/Dataset.h"

namespace {

fb::DataSource* sourceOver(QObject* owner, fb::Dataset* dataset, const char* name)
{
    auto* source = new fb::DataSource(owner);
    source->setObjectName(QString::fromLatin1(name));
    source->setDataset(dataset);
    return source;
}

fb::Dataset* audioQuery(QObject* owner, const char* name, const QStringList& lines)
{
    auto* query = new fb::Dataset(owner);
    db::bindToAudio(query, name);
    query->setSql(lines);
    return query;
}

} // namespace

TDM_Irradiacao::TDM_Irradiacao(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DM_Irradiacao"));

    Q_Clientes = audioQuery(this, "Q_Clientes",
                            {"Select IRR_CONTRATO, IRR_CLIENTE FROM TB_IRRADIACAO",
                             "WHERE IRR_CONTRATO <> '0' AND IRR_CONTRATO <> ''",
                             "GROUP BY IRR_CONTRATO, IRR_CLIENTE", "ORDER BY IRR_CLIENTE"});
    // The schedule's columns carry the airing log's names so that one grid
    // column set and one list field serve both modes.
    Q_ComClientes = audioQuery(this, "Q_ComClientes",
                               {"Select COM_CONTRATO AS IRR_CONTRATO, COM_NOMECLIENTE AS IRR_CLIENTE FROM TB_COMERCIAL",
                                "WHERE COM_CONTRATO <> '0' AND COM_CONTRATO <> ''",
                                "GROUP BY COM_CONTRATO, COM_NOMECLIENTE", "ORDER BY COM_NOMECLIENTE"});
    Q_ComClientes->declareField(QStringLiteral("IRR_CONTRATO"), fb::FieldType::Text, 10);
    Q_ComClientes->declareField(QStringLiteral("IRR_CLIENTE"), fb::FieldType::Text, 45);
    Q_Break = audioQuery(this, "Q_Break", {"select IRR_BREAK from TB_IRRADIACAO", "GROUP BY IRR_BREAK"});
    Q_ComBreak = audioQuery(this, "Q_ComBreak", {"select COM_BREAK AS IRR_BREAK from TB_COMERCIAL", "GROUP BY COM_BREAK"});
    Q_ComBreak->declareField(QStringLiteral("IRR_BREAK"), fb::FieldType::Text, 5);
    Q_Dispositivo = audioQuery(this, "Q_Dispositivo",
                               {"Select IRR_NOMEDISPOSITIVO", "FROM TB_IRRADIACAO", "GROUP BY IRR_NOMEDISPOSITIVO",
                                "ORDER BY IRR_NOMEDISPOSITIVO"});
    Q_Busca = audioQuery(this, "Q_Busca",
                         {"Select IRR_CONTRATO, IRR_CLIENTE, IRR_ARQUIVO, IRR_NOMEDISPOSITIVO, IRR_TIPO, IRR_DATA",
                          "FROM TB_IRRADIACAO", "WHERE IRR_CONTRATO <> '0' AND IRR_CONTRATO <> ''",
                          "AND IRR_NOMEDISPOSITIVO = :NOMEDISPOSITIVO",
                          "GROUP BY IRR_CONTRATO, IRR_CLIENTE, IRR_ARQUIVO, IRR_NOMEDISPOSITIVO, IRR_TIPO, IRR_DATA",
                          "ORDER BY IRR_DATA"});
    Q_Irradiacao = audioQuery(this, "Q_Irradiacao", {"select * from TB_IRRADIACAO"});
    Q_Comercial = audioQuery(this, "Q_Comercial", {"select * from TB_COMERCIAL"});
    Q_Empresa = new fb::Dataset(this);
    db::bindToAdm(Q_Empresa, "Q_Empresa");
    Q_Empresa->setSql({"select * from TB_EMPRESA"});

    DS_Clientes = sourceOver(this, Q_Clientes, "DS_Clientes");
    DS_ComClientes = sourceOver(this, Q_ComClientes, "DS_ComClientes");
    DS_Break = sourceOver(this, Q_Break, "DS_Break");
    DS_ComBreak = sourceOver(this, Q_ComBreak, "DS_ComBreak");
    DS_Dispositivo = sourceOver(this, Q_Dispositivo, "DS_Dispositivo");
    DS_Busca = sourceOver(this, Q_Busca, "DS_Busca");
    DS_Irradiacao = sourceOver(this, Q_Irradiacao, "DS_Irradiacao");
    DS_Comercial = sourceOver(this, Q_Comercial, "DS_Comercial");
    DS_Empresa = sourceOver(this, Q_Empresa, "DS_Empresa");
}

TDM_Irradiacao::~TDM_Irradiacao() = default;

void TDM_Irradiacao::openDeviceContracts(const QByteArray& deviceName)
{
    Q_Busca->close();
    Q_Busca->setParam(QStringLiteral("NOMEDISPOSITIVO"), deviceName);
    Q_Busca->open();
    Q_Busca->last();
}
