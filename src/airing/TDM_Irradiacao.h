#pragma once

#include "fb/Field.h"
#include "fb/Row.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

class TDMBanco;

namespace fb {
class DataSource;
class Dataset;
class ListReader;
} // namespace fb

// The data module of IRRADIACAO: the lists of the search window (contracts,
// blocks, device names, in both modes), the query the record editor follows,
// the airing log and schedule queries of the printed and exported proofs, and
// the station data of their header. Every query runs on the connection
// module's databases and default transactions; none is open at creation.
//
// The lists are read off the calling thread: readList() hands a list's
// statement to a reader with an attachment of its own, and the list opens on
// the rows when they come back (listRead). A newer read of a list stops the
// one it supersedes.
class TDM_Irradiacao : public QObject {
    Q_OBJECT
public:
    enum class FindBy { Contract, Device }; // "Contrato", "Material"

    explicit TDM_Irradiacao(TDMBanco& banco, QObject* parent = nullptr);
    ~TDM_Irradiacao() override;

    // The connection module whose databases and transactions the queries use.
    TDMBanco& banco() const { return banco_; }

    // Q_Busca reopened on the contract rows of one device name and moved to
    // its last row, the latest date: the master row the record editor reads.
    void openDeviceContracts(const QByteArray& deviceName);

    // Statement lines of the searches; the pattern is the parameter PADRAO.
    static const QStringList contractSearchSql;
    static const QStringList deviceSearchSql;
    // The pattern of a search text: %, the text in the stations' code page, %.
    static QByteArray searchPattern(const QString& text);

    // The search of a text: Q_Clientes (contracts) or Q_Dispositivo (device
    // names) closes, takes the search's statement and pattern and is read.
    // When the list read before the first search is at hand, the list opens
    // at once on those of its rows that match, and the database's answer
    // replaces them when it comes. Returns the list searched.
    fb::Dataset* search(FindBy by, const QString& text);

    // Reads a list with the statement and parameters it holds; it stays as
    // it is until the rows come, then opens on them (listRead), or closes
    // when the read fails (listFailed, with the database's text).
    void readList(fb::Dataset* list);
    bool isReading(const fb::Dataset* list) const;
    bool isReading() const;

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

signals:
    void readingChanged(fb::Dataset* list, bool reading);
    void listRead(fb::Dataset* list);
    void listFailed(fb::Dataset* list, const QString& message);

private:
    TDMBanco& banco_;
    // The rows of a list read with its statement before any search, kept
    // so a search can show its matches at once.
    struct Unfiltered {
        std::vector<fb::FieldDef> fields;
        std::vector<fb::Row> rows;
        int searchedColumn = -1;
    };
    fb::ListReader* readerOf(fb::Dataset* list);
    void landed(fb::Dataset* list, std::vector<fb::FieldDef> fields, std::vector<fb::Row> rows);
    void showMatches(fb::Dataset* list, const QByteArray& pattern);

    QHash<fb::Dataset*, fb::ListReader*> readers_;
    QHash<fb::Dataset*, QStringList> unfilteredSql_;
    QHash<fb::Dataset*, Unfiltered> unfiltered_;
};
