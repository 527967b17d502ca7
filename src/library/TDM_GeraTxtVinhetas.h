#pragma once

#include <QObject>

namespace fb {
class Table;
} // namespace fb

// The data module of the jingle list: the whole of TB_VINHETAS in key order,
// on the audio database. Creating it opens the table; a failure there is
// shown at once and the first use of the table tries again.
class TDM_GeraTxtVinhetas : public QObject {
    Q_OBJECT
public:
    explicit TDM_GeraTxtVinhetas(QObject* parent = nullptr);
    ~TDM_GeraTxtVinhetas() override;

    fb::Table* TB_Vinhetas;

private:
    void DataModuleCreate();
};
