#pragma once

#include "ui/TaskWindow.h"

#include <QDate>
#include <QList>

class QPushButton;

namespace fb {
class Statement;
class Transaction;
} // namespace fb

namespace ui {
class Animation;
}

namespace housekeeping {

// What the two purge windows share: the "Iniciar Manutenção" button, which
// Esc presses too; the deleting animation waiting below the visible area;
// the purge itself, all or nothing over its deletes; and the end of the run
// when the window closes.
class PurgeWindow : public ui::TaskWindow {
    Q_OBJECT
public:
    QPushButton* BitBtnPreencher = nullptr;

protected:
    explicit PurgeWindow(QWidget* parent = nullptr);

    // The button, in the panel; a press calls BitBtnPreencherClick.
    QPushButton* createButton(QWidget* panel);
    // The deleting animation, hidden and stopped, frames 1 to 24.
    ui::Animation* createAnimation(const QString& name);

    virtual void BitBtnPreencherClick() = 0;

    // Makes the window outerHeight high, which uncovers the animation, starts
    // it and shows that the purge runs; then gives every delete the cut-off
    // date, runs them in the transaction and commits with retaining. Any
    // failure undoes all of them and is told in one message without the
    // database's text. The window closes in both cases.
    void purge(int outerHeight, fb::Transaction* transaction, const QList<fb::Statement*>& deletes,
               const QDate& cutOff);

    // Sets the size of the window with its frame, as far as the frame is known.
    void setOuterSize(int width, int height);
    // The size with its frame that the window waits in; applied again when it
    // is shown, once the frame is known, and the widgets placed anew.
    void setWaitingOuterSize(int width, int height);
    // Places the panels over the client area and the animation just below it.
    virtual void placeWidgets() = 0;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void uncoverAnimation(int outerHeight);
    static void undo(fb::Transaction* transaction);

    ui::Animation* animation_ = nullptr;
    QSize waitingOuterSize_;
    bool purging_ = false;
};

} // namespace housekeeping
