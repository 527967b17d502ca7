#include "airing/TDM_Irradiacao.h"

#include "airing/LikePattern.h"
#include "core/Ansi.h"
#include "db/AudioComponents.h"
#include "fb/DataSource.h"
#include "fb/Database.h"
#include "fb/Dataset.h"
#include "fb/ListReader.h"
#include "fb/NamedParameters.h"

namespace {

fb::DataSource* sourceOver(QObject* owner, fb::Dataset* dataset, const char* name)
{
    auto* source = new fb::DataSource(owner);
    source->setObjectName(QString::fromLatin1(name));
    source->setDataset(dataset);
    return source;
}

fb::Dataset* audioQuery(TDMBanco& banco, QObject* owner, const char* name, const QStringList& lines)
{
    auto* query = new fb::Dataset(owner);
    db::bindToAudio(banco, query, name);
    query->setSql(lines);
    return query;
}

} // namespace

// The search conditions compare upper-cased texts read as WIN1252, so that
// accented letters match in either case.
const QStringList TDM_Irradiacao::contractSearchSql = {
    "Select IRR_CONTRATO, IRR_CLIENTE FROM TB_IRRADIACAO",
    "WHERE IRR_CONTRATO <> '0' AND IRR_CONTRATO <> ''",
    "AND UPPER(CAST(IRR_CLIENTE AS VARCHAR(32765) CHARACTER SET WIN1252)) LIKE :PADRAO",
    "GROUP BY IRR_CONTRATO, IRR_CLIENTE",
    "ORDER BY IRR_CLIENTE"};

const QStringList TDM_Irradiacao::deviceSearchSql = {
    "Select IRR_NOMEDISPOSITIVO FROM TB_IRRADIACAO",
    "WHERE IRR_CONTRATO <> '0' AND IRR_CONTRATO <> ''",
    "AND UPPER(CAST(IRR_NOMEDISPOSITIVO AS VARCHAR(32765) CHARACTER SET WIN1252)) LIKE :PADRAO",
    "GROUP BY IRR_NOMEDISPOSITIVO",
    "ORDER BY IRR_NOMEDISPOSITIVO"};

TDM_Irradiacao::TDM_Irradiacao(TDMBanco& banco, QObject* parent) : QObject(parent), banco_(banco)
{
    setObjectName(QStringLiteral("DM_Irradiacao"));

    Q_Clientes = audioQuery(banco, this, "Q_Clientes",
                            {"Select IRR_CONTRATO, IRR_CLIENTE FROM TB_IRRADIACAO",
                             "WHERE IRR_CONTRATO <> '0' AND IRR_CONTRATO <> ''",
                             "GROUP BY IRR_CONTRATO, IRR_CLIENTE", "ORDER BY IRR_CLIENTE"});
    // The schedule's columns carry the airing log's names so that one grid
    // column set and one list field serve both modes.
    Q_ComClientes = audioQuery(banco, this, "Q_ComClientes",
                               {"Select COM_CONTRATO AS IRR_CONTRATO, COM_NOMECLIENTE AS IRR_CLIENTE FROM TB_COMERCIAL",
                                "WHERE COM_CONTRATO <> '0' AND COM_CONTRATO <> ''",
                                "GROUP BY COM_CONTRATO, COM_NOMECLIENTE", "ORDER BY COM_NOMECLIENTE"});
    Q_ComClientes->declareField(QStringLiteral("IRR_CONTRATO"), fb::FieldType::Text, 10);
    Q_ComClientes->declareField(QStringLiteral("IRR_CLIENTE"), fb::FieldType::Text, 45);
    Q_Break = audioQuery(banco, this, "Q_Break", {"select IRR_BREAK from TB_IRRADIACAO", "GROUP BY IRR_BREAK"});
    Q_ComBreak = audioQuery(banco, this, "Q_ComBreak", {"select COM_BREAK AS IRR_BREAK from TB_COMERCIAL", "GROUP BY COM_BREAK"});
    Q_ComBreak->declareField(QStringLiteral("IRR_BREAK"), fb::FieldType::Text, 5);
    Q_Dispositivo = audioQuery(banco, this, "Q_Dispositivo",
                               {"Select IRR_NOMEDISPOSITIVO", "FROM TB_IRRADIACAO", "GROUP BY IRR_NOMEDISPOSITIVO",
                                "ORDER BY IRR_NOMEDISPOSITIVO"});
    Q_Busca = audioQuery(banco, this, "Q_Busca",
                         {"Select IRR_CONTRATO, IRR_CLIENTE, IRR_ARQUIVO, IRR_NOMEDISPOSITIVO, IRR_TIPO, IRR_DATA",
                          "FROM TB_IRRADIACAO", "WHERE IRR_CONTRATO <> '0' AND IRR_CONTRATO <> ''",
                          "AND IRR_NOMEDISPOSITIVO = :NOMEDISPOSITIVO",
                          "GROUP BY IRR_CONTRATO, IRR_CLIENTE, IRR_ARQUIVO, IRR_NOMEDISPOSITIVO, IRR_TIPO, IRR_DATA",
                          "ORDER BY IRR_DATA"});
    Q_Irradiacao = audioQuery(banco, this, "Q_Irradiacao", {"select * from TB_IRRADIACAO"});
    Q_Comercial = audioQuery(banco, this, "Q_Comercial", {"select * from TB_COMERCIAL"});
    Q_Empresa = new fb::Dataset(this);
    db::bindToAdm(banco, Q_Empresa, "Q_Empresa");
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

    unfilteredSql_.insert(Q_Clientes, Q_Clientes->sql());
    unfilteredSql_.insert(Q_Dispositivo, Q_Dispositivo->sql());
}

TDM_Irradiacao::~TDM_Irradiacao()
{
    // Readers first: each stops its read under way before the lists go.
    qDeleteAll(readers_);
    readers_.clear();
}

void TDM_Irradiacao::openDeviceContracts(const QByteArray& deviceName)
{
    Q_Busca->close();
    Q_Busca->setParam(QStringLiteral("NOMEDISPOSITIVO"), deviceName);
    Q_Busca->open();
    Q_Busca->last();
}

QByteArray TDM_Irradiacao::searchPattern(const QString& text)
{
    return '%' + core::Ansi::encode(text) + '%';
}

fb::Dataset* TDM_Irradiacao::search(FindBy by, const QString& text)
{
    fb::Dataset* list = by == FindBy::Contract ? Q_Clientes : Q_Dispositivo;
    const QByteArray pattern = searchPattern(text);
    list->close();
    list->setSql(by == FindBy::Contract ? contractSearchSql : deviceSearchSql);
    list->setParam(QStringLiteral("PADRAO"), pattern);
    showMatches(list, pattern);
    readList(list);
    return list;
}

void TDM_Irradiacao::showMatches(fb::Dataset* list, const QByteArray& pattern)
{
    const auto found = unfiltered_.constFind(list);
    if (found == unfiltered_.cend() || found->searchedColumn < 0)
        return;
    const airing::LikePattern like(pattern);
    const auto column = static_cast<size_t>(found->searchedColumn);
    std::vector<fb::Row> matching;
    for (const fb::Row& row : found->rows) {
        const QVariant& value = row[column];
        if (like.matches(value.toByteArray(), value.isNull()))
            matching.push_back(row);
    }
    list->openRead(found->fields, matching);
}

fb::ListReader* TDM_Irradiacao::readerOf(fb::Dataset* list)
{
    if (fb::ListReader* reader = readers_.value(list))
        return reader;
    auto* reader = new fb::ListReader;
    readers_.insert(list, reader);
    connect(reader, &fb::ListReader::read, this,
            [this, list](quint64, std::vector<fb::FieldDef> fields, std::vector<fb::Row> rows) {
                landed(list, std::move(fields), std::move(rows));
            });
    connect(reader, &fb::ListReader::failed, this, [this, list](quint64, const QString& message) {
        list->close();
        emit readingChanged(list, false);
        emit listFailed(list, message);
    });
    return reader;
}

void TDM_Irradiacao::readList(fb::Dataset* list)
{
    fb::Database* database = list->database();
    if (!database || !list->transaction())
        throw fb::Error(QStringLiteral("Conjunto de dados %1 sem base de dados ou transação").arg(list->objectName()));
    fb::ListRequest request;
    request.location = database->location();
    request.connect = database->connectParams();
    request.sql = list->sql();
    for (const QString& name : fb::NamedParameters::parse(list->sql().join('\n').toLatin1()).positions)
        request.params.insert(name, list->param(name));
    if (list == Q_ComClientes) {
        request.declared = {{QStringLiteral("IRR_CONTRATO"), fb::FieldType::Text, 10, false},
                            {QStringLiteral("IRR_CLIENTE"), fb::FieldType::Text, 45, false}};
    } else if (list == Q_ComBreak) {
        request.declared = {{QStringLiteral("IRR_BREAK"), fb::FieldType::Text, 5, false}};
    }
    const bool wasReading = isReading(list);
    readerOf(list)->request(std::move(request));
    if (!wasReading)
        emit readingChanged(list, true);
}

void TDM_Irradiacao::landed(fb::Dataset* list, std::vector<fb::FieldDef> fields, std::vector<fb::Row> rows)
{
    if (list->sql() == unfilteredSql_.value(list) && !unfiltered_.contains(list)) {
        Unfiltered kept{fields, rows, -1};
        const QString searched = list == Q_Clientes ? QStringLiteral("IRR_CLIENTE") : QStringLiteral("IRR_NOMEDISPOSITIVO");
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name == searched)
                kept.searchedColumn = static_cast<int>(i);
        unfiltered_.insert(list, kept);
    }
    // The rows shown at once stay when the database says the same.
    bool same = list->isOpen() && list->fieldCount() == static_cast<int>(fields.size()) &&
                list->fetchedRows() == static_cast<int>(rows.size()) && !list->canFetchMore();
    for (int r = 0; same && r < list->fetchedRows(); ++r)
        for (int c = 0; same && c < list->fieldCount(); ++c)
            same = list->valueAt(r, c) == rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
    if (!same)
        list->openRead(std::move(fields), rows);
    emit readingChanged(list, false);
    emit listRead(list);
}

bool TDM_Irradiacao::isReading(const fb::Dataset* list) const
{
    const fb::ListReader* reader = readers_.value(const_cast<fb::Dataset*>(list));
    return reader && reader->busy();
}

bool TDM_Irradiacao::isReading() const
{
    for (const fb::ListReader* reader : readers_)
        if (reader->busy())
            return true;
    return false;
}
