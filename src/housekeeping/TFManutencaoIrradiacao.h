#pragma once

#include "housekeeping/PurgeWindow.h"

class QDateEdit;
class QFrame;
class QLabel;
class TDM_ManutencaoIrradiacao;

// The MANUTENCAOIRRADIACAO window: the user picks a day (180 days back at
// first); after a confirmation every airing log row dated before it is
// removed from both logs, committed, and the run ends.
class TFManutencaoIrradiacao : public housekeeping::PurgeWindow {
    Q_OBJECT
public:
    explicit TFManutencaoIrradiacao(TDM_ManutencaoIrradiacao* dataModule, QWidget* parent = nullptr);

    void FormShow();

    QFrame* Panel1;
    QLabel* Label1;
    QDateEdit* MeData;
    QFrame* Panel2;
    ui::Animation* AnimaManutencao;

protected:
    void onShow() override { FormShow(); }
    void BitBtnPreencherClick() override;
    void placeWidgets() override;

private:
    TDM_ManutencaoIrradiacao* dataModule_;
};
