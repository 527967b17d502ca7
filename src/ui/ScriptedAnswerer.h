#pragma once

#include "ui/MessageService.h"

#include <QList>
#include <functional>

namespace ui {

// Records every message box and answers it as the test chose, in order; with
// no answer queued it presses the default button. Installs itself for its
// lifetime.
class ScriptedAnswerer : public MessageAnswerer {
public:
    ScriptedAnswerer();
    ~ScriptedAnswerer() override;

    void queue(MessageBox::Button button) { answers_.append(button); }
    // Called when a box appears (after it is recorded), e.g. to inspect windows.
    void onShow(std::function<void(const MessageBox&)> hook) { hook_ = std::move(hook); }

    MessageBox::Button answer(const MessageBox& box) override;

    const QList<MessageBox>& boxes() const { return boxes_; }
    QStringList texts() const;

private:
    MessageAnswerer* previous_;
    QList<MessageBox::Button> answers_;
    QList<MessageBox> boxes_;
    std::function<void(const MessageBox&)> hook_;
};

} // namespace ui
