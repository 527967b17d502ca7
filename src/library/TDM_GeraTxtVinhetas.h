#pragma once

#include <QObject>

class TDMBanco;

namespace fb {
class Table;
} // namespace fb

// The data module of the jingle list: the whole of TB_VINHETAS in key order,
// on the audio database. Creating it opens the table; a failure there is
// shown at once and the first use of the table tries again.
class TDM_GeraTxtVinhetas : public QObject {
    Q_OBJECT
public:
    // Its components work on the databases and transactions of `banco`, which outlives it.
    explicit TDM_GeraTxtVinhetas(TDMBanco& banco, QObject* parent = nullptr);
    ~TDM_GeraTxtVinhetas() override;

    // The connection module it works on.
    TDMBanco& banco() const { return banco_; }

    fb::Table* TB_Vinhetas;

private:
    TDMBanco& banco_;
    void DataModuleCreate();
};
