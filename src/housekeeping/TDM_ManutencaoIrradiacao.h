#pragma once

#include <QObject>

namespace fb {
class Statement;
}

// The data module of MANUTENCAOIRRADIACAO: the two deletes that remove the
// airing log rows and the rights-society log rows dated before a cut-off,
// both on the audio database and its transaction. Creating it touches nothing.
class TDM_ManutencaoIrradiacao : public QObject {
    Q_OBJECT
public:
    explicit TDM_ManutencaoIrradiacao(QObject* parent = nullptr);
    ~TDM_ManutencaoIrradiacao() override;

    fb::Statement* Q_DeletaIrradiacao;
    fb::Statement* Q_DeletaECAD;

private:
    void DataModuleCreate() {}
};
