#pragma once

#include <QLineEdit>

namespace ui {

// A time of day typed into the mask hh:mm:ss: the first hour position takes
// a digit or stays blank, the other five take digits, the colons stay in the
// text and an empty position shows "_" and reads as a blank (an untouched
// box reads "  :  :  "). Leaving the box after typing with a required
// position blank is refused with the platform's message and the box keeps
// the focus; Esc abandons the change.
class MaskedTimeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedTimeEdit(QWidget* parent = nullptr);

    // The text with its colons, blanks for empty positions.
    QString timeText() const;
    // Sets the text as stored ("hh:mm:ss"; empty or shorter texts leave positions blank).
    void setTimeText(const QString& text);
    void clearTime() { setTimeText(QString()); }

    // Every required position filled.
    bool isFilled() const;
    // Filled and a real time of day: hours 0-23, minutes and seconds 0-59.
    bool isCompleteTime() const;

    // Shows the refusal and takes the focus back.
    void refuse();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString saved_;      // text when the box got the focus or was last set
    bool typed_ = false; // changed by the user since then
};

} // namespace ui
