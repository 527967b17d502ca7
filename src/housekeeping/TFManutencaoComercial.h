#pragma once

#include "housekeeping/PurgeWindow.h"

class QFrame;
class TDM_DeletaComerciais;

// The DELETECOMERCIAIS window: one button that removes every scheduled
// commercial and every break dated before today, commits and ends the run.
class TFManutencaoComercial : public housekeeping::PurgeWindow {
    Q_OBJECT
public:
    explicit TFManutencaoComercial(TDM_DeletaComerciais* dataModule, QWidget* parent = nullptr);

    QFrame* Panel1;
    ui::Animation* AnimaComercial;

protected:
    void BitBtnPreencherClick() override;
    void placeWidgets() override;

private:
    TDM_DeletaComerciais* dataModule_;
};
