#pragma once

#include <QObject>

class TDMBanco;

namespace fb {
class Statement;
}

// The data module of MANUTENCAOIRRADIACAO: the two deletes that remove the
// airing log rows and the rights-society log rows dated before a cut-off,
// both on the audio database and its transaction. Creating it touches nothing.
class TDM_ManutencaoIrradiacao : public QObject {
    Q_OBJECT
public:
    // Its components work on the databases and transactions of `banco`, which outlives it.
    explicit TDM_ManutencaoIrradiacao(TDMBanco& banco, QObject* parent = nullptr);
    ~TDM_ManutencaoIrradiacao() override;

    // The connection module it works on.
    TDMBanco& banco() const { return banco_; }

    fb::Statement* Q_DeletaIrradiacao;
    fb::Statement* Q_DeletaECAD;

private:
    TDMBanco& banco_;
    void DataModuleCreate() {}
};
