#include "rundown/TFBreaks.h"

#include "core/ControlTrim.h"
#include "core/ExitStatus.h"
#include "core/WholeFile.h"
#include "db/ProgramFolder.h"
#include "db/TDMBanco.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"
#include "rundown/BreakLineImport.h"
#include "rundown/RundownDay.h"
#include "rundown/TDM_Breaks.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "core/Clock.h"
#include "core/ShortDateFormat.h"

#include <QFileInfo>
#include <QVBoxLayout>

TFBreaks::TFBreaks(TDM_Breaks* dataModule, QWidget* parent)
    : ui::TaskWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint), dataModule_(dataModule)
{
    setObjectName(QStringLiteral("TFBreaks"));
    setWindowTitle(QStringLiteral("Enviando Roteiro Comercial"));
    removeBorderIcons();

    Animate1 = new ui::Animation(ui::Animation::Kind::CopyFiles, this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setFrameRange(1, 34);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Animate1);
    const QSize room = Animate1->sizeHint();
    setFixedClientSize(room.width() + 16, room.height() + 16);
}

void TFBreaks::setVisible(bool visible)
{
    const bool showing = visible && !isVisible();
    ui::TaskWindow::setVisible(visible);
    if (showing)
        FormShow();
}

void TFBreaks::FormShow()
{
    Animate1->start();
    core::ShortDateFormat::set(QStringLiteral("dd/MM/yyyy"), QLatin1Char('/'));
    const bool done = ui::Application::guard([this] {
        const QString dateFile = db::ProgramFolder::find(QStringLiteral("Txt/DataRoteiro.txt"));
        if (!QFileInfo(dateFile).isFile())
            return;
        const QByteArray content = core::WholeFile::read(dateFile);
        // Consumed as soon as it is read, whatever becomes of the import.
        core::WholeFile::remove(dateFile);
        rundownDateText_ = core::ControlTrim::trimmed(content);
        ProcessaBreak();
    });
    if (!done)
        core::ExitStatus::setFailed();
    rundownDateText_.clear();
    ui::Application::terminate();
}

void TFBreaks::ProcessaBreak()
{
    // A text that is no date stops here, before any file or row is touched.
    const QDate day = rundown::RundownDay::parse(rundownDateText_);
    const QString dayFile = rundown::RundownDay::dayFilePath(rundownDateText_);
    if (!QFileInfo(dayFile).isFile())
        return;

    const QDateTime now = core::Clock::now();
    std::optional<QByteArray> boundary;
    if (now.date() >= day)
        boundary = rundown::RundownDay::boundaryAt(now.time());
    const QDateTime dayStart(day, QTime(0, 0));

    dataModule_->requireBreakTable();
    dataModule_->Q_DeletaBreak->setParam(QStringLiteral("Data"), dayStart);
    dataModule_->Q_DeletaBreak->setParam(QStringLiteral("Bloco"), boundary.value_or(QByteArray("00:00")));
    dataModule_->Q_DeletaBreak->execute();
    if (day == now.date()) {
        dataModule_->Q_DeletaData->setParam(QStringLiteral("Data"), dayStart);
        dataModule_->Q_DeletaData->execute();
    }
    DMBanco()->Trans_Audio->commitRetaining();

    rundown::BreakLineImport import(dataModule_);
    import.setBoundary(boundary);
    import.setBetweenLines([] { ui::Application::letPaint(); });
    import.run(dayFile, day);

    core::WholeFile::remove(dayFile);
    DMBanco()->Trans_Audio->commitRetaining();
}
