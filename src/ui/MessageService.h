#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// What a message box is, for the one who answers it.
struct MessageBox {
    enum class Icon { None, Information, Question, Warning, Error };
    enum class Button { Ok, Yes, No, Cancel };

    QString caption;
    QString text;
    Icon icon = Icon::None;
    QList<Button> buttons;
    Button defaultButton = Button::Ok;
};

// Answers message boxes. Production shows real Qt message boxes; tests install
// a scripted answerer.
class MessageAnswerer {
public:
    virtual ~MessageAnswerer() = default;
    virtual MessageBox::Button answer(const MessageBox& box) = 0;
};

// Every message box of the program goes through here.
class MessageService {
public:
    // A notice: plain box, no icon, OK, the application title as caption.
    static void showMessage(const QString& text);
    // A question: caption "Confirmação", question icon, Yes and No, Yes default.
    static bool confirm(const QString& text);
    // The standard error box: error icon, OK, the application title as caption.
    static void showError(const QString& text);

    static MessageBox::Button show(const MessageBox& box);

    // Replaces the answerer (nullptr restores real message boxes); returns the previous one.
    static MessageAnswerer* setAnswerer(MessageAnswerer* answerer);
};

} // namespace ui
