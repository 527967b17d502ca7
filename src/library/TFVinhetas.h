#pragma once

#include "ui/TaskWindow.h"

#include <QByteArray>

class QPushButton;
class TDM_GeraTxtVinhetas;

namespace ui {
class Animation;
} // namespace ui

// The GERATXTVINHETAS task: a small window with the copy animation whose
// first activation writes the jingle list (library::JingleListWriter) to
// "txt/vinhetas.txt" and ends the run. The file is written beside the old one
// and put in its place only when complete, so a failure leaves the previous
// list as it was; the run then ends with status 1 after the error box.
class TFVinhetas : public ui::TaskWindow {
    Q_OBJECT
public:
    explicit TFVinhetas(TDM_GeraTxtVinhetas* dataModule, QWidget* parent = nullptr);

    // The whole task; runs once per window, however it is started.
    void SBVinhetasClick();

    // The value without blanks and control characters at its end, cut to the
    // width or filled up to it with the fill character.
    static QByteArray CompletaCampo(const QByteArray& value, char fill, int width);

    ui::Animation* AnimaVinheta;
    QPushButton* SBVinhetas;

protected:
    void onFirstActivate() override { SBVinhetasClick(); }

private:
    void writeJingleList();

    TDM_GeraTxtVinhetas* dataModule_;
    bool started_ = false;
};
