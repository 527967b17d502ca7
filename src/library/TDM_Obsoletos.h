#pragma once

#include <QObject>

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
    explicit TDM_Obsoletos(QObject* parent = nullptr);
    ~TDM_Obsoletos() override;

    fb::Statement* Q_DeletaDispositivo;
    fb::Dataset* Q_Dispositivo;
    fb::UpdateSql* Up_Dispositivo;
    fb::Dataset* Q_Vinhetas;
    fb::DataSource* DSQ_Dispositivo;
    fb::DataSource* DSQ_Vinhetas;

private:
    void DataModuleCreate();
};
