#pragma once

#include "ui/TaskWindow.h"

#include <QByteArray>

class TDM_Breaks;

namespace ui {
class Animation;
}

// The BREAKS task: a small always-on-top window with a running animation
// whose show event loads the day named in Txt/DataRoteiro.txt from its day
// file and ends the run, also when the work failed (exit status 1 then).
class TFBreaks : public ui::TaskWindow {
    Q_OBJECT
public:
    explicit TFBreaks(TDM_Breaks* dataModule, QWidget* parent = nullptr);

    void FormShow();
    // Imports the day of the rundown date text kept by the window.
    void ProcessaBreak();

    ui::Animation* Animate1;

    // FormShow runs as soon as the window is on the screen, still inside
    // show(), so that the animation is seen while the import works (the show
    // event itself comes before the window is mapped).
    void setVisible(bool visible) override;

private:
    TDM_Breaks* dataModule_;
    QByteArray rundownDateText_;
};
