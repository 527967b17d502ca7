#include "ui/ScriptedAnswerer.h"

namespace ui {

ScriptedAnswerer::ScriptedAnswerer() : previous_(MessageService::setAnswerer(this)) {}

ScriptedAnswerer::~ScriptedAnswerer()
{
    MessageService::setAnswerer(previous_);
}

MessageBox::Button ScriptedAnswerer::answer(const MessageBox& box)
{
    boxes_.append(box);
    if (hook_)
        hook_(box);
    return answers_.isEmpty() ? box.defaultButton : answers_.takeFirst();
}

QStringList ScriptedAnswerer::texts() const
{
    QStringList result;
    for (const MessageBox& box : boxes_)
        result << box.text;
    return result;
}

} // namespace ui
