#pragma once

#include <QObject>

namespace fb {
class DataSource;
class Dataset;
} // namespace fb

// The data module of IRRADIACAO: the lists of the search window (contracts,
// blocks, device names, in both modes), the query the record editor follows,
// the airing log and schedule queries of the printed and exported proofs, and
// the station data of their header. Every query runs on the connection
// module's databases and default transactions; none is open at creation.
class TDM_Irradiacao : public QObject {
    Q_OBJECT
public:
    explicit TDM_Irradiacao(QObject* parent = nullptr);
    ~TDM_Irradiacao() override;

    // Q_Busca reopened on the contract rows of one device name and moved to
    // its last row, the latest date: the master row the record editor reads.
    void openDeviceContracts(const QByteArray& deviceName);

    fb::Dataset* Q_Clientes;
    fb::Dataset* Q_ComClientes;
    fb::Dataset* Q_Break;
    fb::Dataset* Q_ComBreak;
    fb::Dataset* Q_Dispositivo;
    fb::Dataset* Q_Busca;
    fb::Dataset* Q_Irradiacao;
    fb::Dataset* Q_Comercial;
    fb::Dataset* Q_Empresa;

    fb::DataSource* DS_Clientes;
    fb::DataSource* DS_ComClientes;
    fb::DataSource* DS_Break;
    fb::DataSource* DS_ComBreak;
    fb::DataSource* DS_Dispositivo;
    fb::DataSource* DS_Busca;
    fb::DataSource* DS_Irradiacao;
    fb::DataSource* DS_Comercial;
    fb::DataSource* DS_Empresa;
};
