#include "ui/MessageService.h"

#include "ui/ApplicationHost.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <cstdio>

namespace ui {

namespace {

// The box belongs to the active window, or else to a visible top-level one, so
// that it is not hidden behind an always-on-top task window.
QWidget* ownerWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->isWindow())
            return widget;
    return nullptr;
}

class QtAnswerer : public MessageAnswerer {
public:
    MessageBox::Button answer(const MessageBox& box) override
    {
        // Without a screen nobody could read or answer the box: it is written
        // to the error output and its default button taken. A run that had no
        // need of widgets so far gets them now.
        if (!ApplicationHost::ensureWidgets() || QGuiApplication::platformName() == QLatin1String("offscreen")) {
            std::fprintf(stderr, "[%s] %s\n", qPrintable(box.caption), qPrintable(box.text));
            return box.defaultButton;
        }
        QMessageBox dialog(ownerWindow());
        dialog.setWindowTitle(box.caption);
        dialog.setText(box.text);
        switch (box.icon) {
        case MessageBox::Icon::Information: dialog.setIcon(QMessageBox::Information); break;
        case MessageBox::Icon::Question: dialog.setIcon(QMessageBox::Question); break;
        case MessageBox::Icon::Warning: dialog.setIcon(QMessageBox::Warning); break;
        case MessageBox::Icon::Error: dialog.setIcon(QMessageBox::Critical); break;
        case MessageBox::Icon::None: dialog.setIcon(QMessageBox::NoIcon); break;
        }
        QMessageBox::StandardButtons buttons;
        for (MessageBox::Button button : box.buttons)
            buttons |= toStandard(button);
        dialog.setStandardButtons(buttons);
        dialog.setDefaultButton(toStandard(box.defaultButton));
        dialog.setWindowModality(Qt::ApplicationModal);
        int result = dialog.exec();
        if (result == QMessageBox::Yes)
            return MessageBox::Button::Yes;
        if (result == QMessageBox::No)
            return MessageBox::Button::No;
        if (result == QMessageBox::Cancel)
            return MessageBox::Button::Cancel;
        return MessageBox::Button::Ok;
    }

private:
    static QMessageBox::StandardButton toStandard(MessageBox::Button button)
    {
        switch (button) {
        case MessageBox::Button::Yes: return QMessageBox::Yes;
        case MessageBox::Button::No: return QMessageBox::No;
        case MessageBox::Button::Cancel: return QMessageBox::Cancel;
        case MessageBox::Button::Ok: break;
        }
        return QMessageBox::Ok;
    }
};

MessageAnswerer* qtDefault()
{
    static QtAnswerer qtAnswerer;
    return &qtAnswerer;
}

MessageAnswerer*& current()
{
    static MessageAnswerer* answerer = qtDefault();
    return answerer;
}

QString applicationTitle()
{
    QString title = QApplication::applicationDisplayName();
    return title.isEmpty() ? QApplication::applicationName() : title;
}

} // namespace

MessageBox::Button MessageService::show(const MessageBox& box)
{
    return current()->answer(box);
}

MessageAnswerer* MessageService::setAnswerer(MessageAnswerer* answerer)
{
    MessageAnswerer* previous = current();
    current() = answerer ? answerer : qtDefault();
    return previous;
}

void MessageService::showMessage(const QString& text)
{
    show(MessageBox{applicationTitle(), text, MessageBox::Icon::None, {MessageBox::Button::Ok}, MessageBox::Button::Ok});
}

bool MessageService::confirm(const QString& text)
{
    return show(MessageBox{QStringLiteral("Confirmação"), text, MessageBox::Icon::Question,
                           {MessageBox::Button::Yes, MessageBox::Button::No}, MessageBox::Button::Yes}) ==
           MessageBox::Button::Yes;
}

void MessageService::showError(const QString& text)
{
    show(MessageBox{applicationTitle(), text, MessageBox::Icon::Error, {MessageBox::Button::Ok},
                    MessageBox::Button::Ok});
}

} // namespace ui
