#pragma once

#include <QObject>

namespace fb {
class Statement;
}

// The data module of DELETECOMERCIAIS: the two deletes that remove the
// scheduled commercials and the breaks dated before a cut-off, both on the
// audio database and its transaction. Creating it touches nothing.
class TDM_DeletaComerciais : public QObject {
    Q_OBJECT
public:
    explicit TDM_DeletaComerciais(QObject* parent = nullptr);
    ~TDM_DeletaComerciais() override;

    fb::Statement* Q_DeletaComercial;
    fb::Statement* Q_DeletaBreak;

private:
    void DataModuleCreate() {}
};
