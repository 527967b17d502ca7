#include "ui/DataButtonBar.h"

#include "fb/Dataset.h"
#include "ui/Application.h"
#include "ui/DataLink.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace ui {

DataButtonBar::DataButtonBar(QWidget* parent)
    : QWidget(parent), link_(new DataLink(nullptr, this)), layout_(new QHBoxLayout(this))
{
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(2);
    layout_->addStretch(1);
    connect(link_, &DataLink::stateChanged, this, &DataButtonBar::updateButtons);
}

void DataButtonBar::setDataSource(fb::DataSource* source)
{
    link_->setDataSource(source);
}

QIcon DataButtonBar::pictureOf(Kind kind) const
{
    switch (kind) {
    case Kind::Insert: return style()->standardIcon(QStyle::SP_FileIcon);
    case Kind::Edit: return style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    case Kind::Cancel: return style()->standardIcon(QStyle::SP_DialogCancelButton);
    case Kind::Delete: return style()->standardIcon(QStyle::SP_TrashIcon);
    case Kind::Post: return style()->standardIcon(QStyle::SP_DialogSaveButton);
    }
    return {};
}

QToolButton* DataButtonBar::addDataButton(Kind kind, const QString& objectName, const QString& hint)
{
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setToolTip(hint);
    button->setIcon(pictureOf(kind));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus); // pressing a button leaves the focus where the user typed
    layout_->insertWidget(layout_->count() - 1, button);
    buttons_[kind] = button;
    connect(button, &QToolButton::clicked, this, [this, kind] { press(kind); });
    updateButtons();
    return button;
}

QToolButton* DataButtonBar::addButton(const QString& objectName, const QString& hint, const QIcon& icon,
                                      std::function<void()> handler)
{
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    layout_->insertWidget(layout_->count() - 1, button);
    connect(button, &QToolButton::clicked, this, [handler = std::move(handler)] { Application::guard(handler); });
    return button;
}

QToolButton* DataButtonBar::button(Kind kind) const
{
    const auto found = buttons_.find(kind);
    return found == buttons_.end() ? nullptr : found->second;
}

void DataButtonBar::addSpacing(int pixels)
{
    layout_->insertSpacing(layout_->count() - 1, pixels);
}

bool DataButtonBar::allowed(Kind kind) const
{
    if (!link_->isActive())
        return false;
    const bool editing = link_->isEditing();
    switch (kind) {
    case Kind::Insert: return link_->canModify() && !editing;
    case Kind::Edit:
    case Kind::Delete: return link_->canModify() && !editing && !link_->isEmpty();
    case Kind::Cancel:
    case Kind::Post: return editing;
    }
    return false;
}

void DataButtonBar::updateButtons()
{
    for (const auto& [kind, button] : buttons_)
        button->setEnabled(allowed(kind));
}

void DataButtonBar::press(Kind kind)
{
    Application::guard([this, kind] {
        if (!allowed(kind))
            return;
        if (auto handler = click_.find(kind); handler != click_.end() && handler->second)
            handler->second();
        if (auto handler = before_.find(kind); handler != before_.end() && handler->second)
            handler->second();
        act(kind);
    });
    updateButtons();
}

void DataButtonBar::act(Kind kind)
{
    fb::Dataset* dataset = link_->dataset();
    if (!dataset)
        return;
    switch (kind) {
    case Kind::Insert:
        try {
            dataset->insert();
        } catch (...) {
            // A row whose start failed (its key could not be taken) is dropped.
            if (dataset->state() == fb::Dataset::State::Insert)
                dataset->cancel();
            throw;
        }
        break;
    case Kind::Edit: dataset->edit(); break;
    case Kind::Cancel: dataset->cancel(); break;
    case Kind::Delete: dataset->remove(); break;
    case Kind::Post: dataset->post(); break;
    }
}

} // namespace ui
