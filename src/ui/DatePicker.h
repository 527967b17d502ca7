#pragma once

#include <QDateEdit>

namespace ui {

// A date picker with a drop-down calendar, showing day/month/four-digit year.
// Digits are typed over the text position by position, as in a masked edit,
// so that what the box shows is what was typed: a text that is no possible
// date (31/02/2026, 00/00/2026) or lies outside the picker's range stays as
// typed and is never turned into another date. Leaving the box with such a
// text is refused with the platform's message and the box keeps the focus;
// Esc abandons the typing.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    // The date the text shows; invalid when it is no possible date.
    QDate typedDate() const;
    // Shows the refusal and takes the focus back.
    void refuse();

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Digits where the display format has day, month or year letters, its separators elsewhere.
    bool hasDateShape(const QString& text) const;
    QDate possibleDate(const QString& text) const;
    void showText(const QString& text, int cursor);

    QDate saved_; // the date when the box took the focus
};

} // namespace ui
