#include "housekeeping/PurgeWindow.h"

#include "fb/Statement.h"
#include "fb/Transaction.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/MessageService.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

namespace housekeeping {

namespace {

const char* const failureMessage = "Não foi possível remover os dados obsoletos";

} // namespace

PurgeWindow::PurgeWindow(QWidget* parent) : ui::TaskWindow(parent)
{
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                    Qt::WindowCloseButtonHint) &
                   ~(Qt::WindowMinMaxButtonsHint));
}

QPushButton* PurgeWindow::createButton(QWidget* panel)
{
    BitBtnPreencher = new QPushButton(QStringLiteral("   &Iniciar Manutenção"), panel);
    BitBtnPreencher->setObjectName(QStringLiteral("BitBtnPreencher"));
    BitBtnPreencher->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    BitBtnPreencher->setAutoDefault(true); // Enter presses it while it has the focus
    QFont font = BitBtnPreencher->font();
    font.setBold(true);
    BitBtnPreencher->setFont(font);
    connect(BitBtnPreencher, &QPushButton::clicked, this, [this] {
        if (!purging_)
            BitBtnPreencherClick();
    });
    return BitBtnPreencher;
}

ui::Animation* PurgeWindow::createAnimation(const QString& name)
{
    animation_ = new ui::Animation(ui::Animation::Kind::DeleteFile, this);
    animation_->setObjectName(name);
    animation_->setFrameRange(1, 24);
    animation_->hide();
    return animation_;
}

void PurgeWindow::setOuterSize(int width, int height)
{
    const QSize frame = frameGeometry().size() - geometry().size();
    setFixedSize(width - frame.width(), height - frame.height());
}

void PurgeWindow::setWaitingOuterSize(int width, int height)
{
    waitingOuterSize_ = QSize(width, height);
    setOuterSize(width, height);
}

void PurgeWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && waitingOuterSize_.isValid() && !purging_) {
        setOuterSize(waitingOuterSize_.width(), waitingOuterSize_.height());
        placeWidgets();
    }
    ui::TaskWindow::showEvent(event);
}

void PurgeWindow::uncoverAnimation(int outerHeight)
{
    setOuterSize(frameGeometry().width(), outerHeight);
    // Wherever the frame is thicker than planned, the animation stays in view.
    if (animation_ && height() < animation_->geometry().bottom() + 4)
        setFixedSize(width(), animation_->geometry().bottom() + 4);
    if (animation_) {
        animation_->show();
        animation_->start();
    }
    BitBtnPreencher->setText(QStringLiteral("Removendo dados obsoletos..."));
    ui::Application::letPaint();
}

void PurgeWindow::purge(int outerHeight, fb::Transaction* transaction, const QList<fb::Statement*>& deletes,
                        const QDate& cutOff)
{
    purging_ = true;
    uncoverAnimation(outerHeight);
    try {
        for (fb::Statement* statement : deletes)
            statement->setParam(QStringLiteral("DATA"), cutOff);
        for (fb::Statement* statement : deletes) {
            statement->execute();
            ui::Application::letPaint();
        }
        transaction->commitRetaining();
    } catch (const std::exception&) {
        undo(transaction);
        ui::MessageService::showMessage(QString::fromUtf8(failureMessage));
    }
    close();
}

void PurgeWindow::undo(fb::Transaction* transaction)
{
    if (!transaction->inTransaction())
        return; // the connection never came up: nothing ran
    try {
        transaction->rollbackRetaining();
        return;
    } catch (const std::exception&) {
    }
    // A transaction left running would be committed when the connection
    // closes at the end of the run, keeping half of the purge: end it.
    try {
        transaction->rollback();
    } catch (const std::exception&) {
    }
}

void PurgeWindow::keyPressEvent(QKeyEvent* event)
{
    // The button is the window's cancel button: Esc presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && BitBtnPreencher) {
        BitBtnPreencher->click();
        return;
    }
    ui::TaskWindow::keyPressEvent(event);
}

void PurgeWindow::closeEvent(QCloseEvent* event)
{
    ui::TaskWindow::closeEvent(event);
    ui::Application::terminate();
}

} // namespace housekeeping
