#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace report {

// The preview's find bar, under the page area as desktop viewers have it:
// the text to find, "n de m", previous and next, close. Enter and F3 go to
// the next hit, Shift+Enter and Shift+F3 to the previous one, Escape closes
// the bar.
class FindBar : public QWidget {
    Q_OBJECT
public:
    explicit FindBar(QWidget* parent = nullptr);

    QString text() const;
    // Shows the bar with its text selected, ready to be typed over.
    void open();
    // "3 de 12"; "Nenhuma ocorrência" when the text is not found; nothing
    // while the text is empty.
    void setCount(int current, int total);
    QString countText() const;

signals:
    void textChanged(const QString& text);
    void next();
    void previous();
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void close();

    QLineEdit* edit_;
    QLabel* count_;
    QToolButton* previous_;
    QToolButton* next_;
};

} // namespace report
