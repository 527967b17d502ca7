#include "reportui/FindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

namespace report {

namespace {

QToolButton* barButton(QWidget* parent, const QString& objectName, const QString& caption, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setToolTip(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

FindBar::FindBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("findBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QStringLiteral("&Localizar:"), this);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("findEdit"));
    edit_->setClearButtonEnabled(true);
    edit_->setMinimumWidth(240);
    edit_->installEventFilter(this);
    caption->setBuddy(edit_);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("findCount"));
    count_->setMinimumWidth(140);
    previous_ = barButton(this, QStringLiteral("findPrevious"), QStringLiteral("Anterior"),
                          QStringLiteral("Ocorrência anterior (Shift+F3)"));
    next_ = barButton(this, QStringLiteral("findNext"), QStringLiteral("Próxima"),
                      QStringLiteral("Próxima ocorrência (F3)"));
    auto* closeButton = barButton(this, QStringLiteral("findClose"), QStringLiteral("×"),
                                  QStringLiteral("Fechar a busca (Esc)"));
    layout->addWidget(caption);
    layout->addWidget(edit_);
    layout->addWidget(previous_);
    layout->addWidget(next_);
    layout->addWidget(count_);
    layout->addStretch();
    layout->addWidget(closeButton);

    connect(edit_, &QLineEdit::textChanged, this, &FindBar::textChanged);
    connect(previous_, &QToolButton::clicked, this, &FindBar::previous);
    connect(next_, &QToolButton::clicked, this, &FindBar::next);
    connect(closeButton, &QToolButton::clicked, this, &FindBar::close);
    setCount(0, 0);
}

QString FindBar::text() const
{
    return edit_->text();
}

void FindBar::open()
{
    show();
    edit_->setFocus(Qt::ShortcutFocusReason);
    edit_->selectAll();
}

void FindBar::setCount(int current, int total)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    if (edit_->text().trimmed().isEmpty())
        count_->clear();
    else if (total == 0)
        count_->setText(QStringLiteral("Nenhuma ocorrência"));
    else
        count_->setText(QStringLiteral("%1 de %2").arg(brazil.toString(current), brazil.toString(total)));
    previous_->setEnabled(total > 0);
    next_->setEnabled(total > 0);
}

QString FindBar::countText() const
{
    return count_->text();
}

void FindBar::close()
{
    hide();
    emit closed();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                emit previous();
            else
                emit next();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace report
