#pragma once

#include "ui/TaskWindow.h"

class TDM_Breaks;

// The BREAKROTEIROAUTOMATICO task: a window showing little more than its
// caption whose first activation replaces all of today's breaks with the
// lines of today's day file, then closes it. A failed run closes it too,
// after the error box, with exit status 1.
class TFBreakRoteiroAutomatico : public ui::TaskWindow {
    Q_OBJECT
public:
    explicit TFBreakRoteiroAutomatico(TDM_Breaks* dataModule, QWidget* parent = nullptr);

    void FormShow();
    void FormActivate();

protected:
    void onShow() override { FormShow(); }
    // Runs once only: a later activation starts nothing.
    void onFirstActivate() override { FormActivate(); }

private:
    void importToday();

    TDM_Breaks* dataModule_;
};
