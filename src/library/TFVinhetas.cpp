#include "library/TFVinhetas.h"

#include "core/ExitStatus.h"
#include "db/ProgramFolder.h"
#include "fb/Table.h"
#include "library/JingleListWriter.h"
#include "library/TDM_GeraTxtVinhetas.h"
#include "ui/Animation.h"
#include "ui/Application.h"

#include <QPushButton>

namespace {

constexpr int clientWidth = 272;
constexpr int clientHeight = 60;

} // namespace

TFVinhetas::TFVinhetas(TDM_GeraTxtVinhetas* dataModule, QWidget* parent)
    : ui::TaskWindow(parent), dataModule_(dataModule)
{
    setObjectName(QStringLiteral("TFVinhetas"));
    setWindowTitle(QStringLiteral("Copiando..."));
    removeBorderIcons();
    setFixedClientSize(clientWidth, clientHeight);

    AnimaVinheta = new ui::Animation(ui::Animation::Kind::CopyFiles, this);
    AnimaVinheta->setObjectName(QStringLiteral("AnimaVinheta"));
    AnimaVinheta->setFrameRange(1, 31);
    AnimaVinheta->setGeometry(0, 0, clientWidth, clientHeight);
    AnimaVinheta->hide();

    SBVinhetas = new QPushButton(QStringLiteral("Importar Txt"), this);
    SBVinhetas->setObjectName(QStringLiteral("SBVinhetas"));
    SBVinhetas->hide();
    connect(SBVinhetas, &QPushButton::clicked, this,
            [this] { ui::Application::guard([this] { SBVinhetasClick(); }); });
}

QByteArray TFVinhetas::CompletaCampo(const QByteArray& value, char fill, int width)
{
    return library::JingleListWriter::fitted(value, fill, width);
}

void TFVinhetas::SBVinhetasClick()
{
    // A failed list is not written again by a later activation or click.
    if (started_)
        return;
    started_ = true;

    AnimaVinheta->show();
    AnimaVinheta->start();
    const bool written = ui::Application::guard([this] { writeJingleList(); });
    AnimaVinheta->hide();
    AnimaVinheta->stop();
    if (!written)
        core::ExitStatus::setFailed();
    ui::Application::terminate();
}

void TFVinhetas::writeJingleList()
{
    // The folder is found whatever its letter case; a new file is created as "vinhetas.txt".
    const QString folder = db::ProgramFolder::find(QStringLiteral("txt"));
    const QString path = db::ProgramFolder::findIn(folder, QStringLiteral("vinhetas.txt"));
    library::JingleListWriter writer(*dataModule_->TB_Vinhetas);
    writer.setBetweenRows([] { ui::Application::letPaint(); });
    // Only a complete list takes the place of the old one.
    writer.writeTo(path);
}
