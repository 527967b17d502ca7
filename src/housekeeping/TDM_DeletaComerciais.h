#pragma once

#include <QObject>

class TDMBanco;

namespace fb {
class Statement;
}

// The data module of DELETECOMERCIAIS: the two deletes that remove the
// scheduled commercials and the breaks dated before a cut-off, both on the
// audio database and its transaction. Creating it touches nothing.
class TDM_DeletaComerciais : public QObject {
    Q_OBJECT
public:
    // Its components work on the databases and transactions of `banco`, which outlives it.
    explicit TDM_DeletaComerciais(TDMBanco& banco, QObject* parent = nullptr);
    ~TDM_DeletaComerciais() override;

    // The connection module it works on.
    TDMBanco& banco() const { return banco_; }

    fb::Statement* Q_DeletaComercial;
    fb::Statement* Q_DeletaBreak;

private:
    TDMBanco& banco_;
    void DataModuleCreate() {}
};
