#pragma once

#include <QObject>

class TDMBanco;

namespace fb {
class DataSource;
class Dataset;
class Statement;
class UpdateSql;
} // namespace fb

// The data module of the obsolete file mover, on the audio database: the
// commercials in use (TB_DISPOSITIVO, refilled from the suite's list with
// keys from GEN_DISPOSITIVO, rows held until applied in one go) and the
// jingles, tracks and voice-overs (TB_VINHETAS, only read). Creating it opens
// both queries; a failure there is shown at once.
class TDM_Obsoletos : public QObject {
    Q_OBJECT
public:
    // Its components work on the databases and transactions of `banco`, which outlives it.
    explicit TDM_Obsoletos(TDMBanco& banco, QObject* parent = nullptr);
    ~TDM_Obsoletos() override;

    // The connection module it works on.
    TDMBanco& banco() const { return banco_; }

    fb::Statement* Q_DeletaDispositivo;
    fb::Dataset* Q_Dispositivo;
    fb::UpdateSql* Up_Dispositivo;
    fb::Dataset* Q_Vinhetas;
    fb::DataSource* DSQ_Dispositivo;
    fb::DataSource* DSQ_Vinhetas;

private:
    TDMBanco& banco_;
    void DataModuleCreate();
};
