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

namespace {

// Undoes what the transaction has not committed, keeping it open for the
// rest of the run; should even that fail, it ends without a commit, so that
// the close at the end of the run cannot make half of the work final.
void undoWork(fb::Transaction* transaction)
{
    try {
        transaction->rollbackRetaining();
    } catch (const std::exception&) {
        try {
            transaction->rollback();
        } catch (const std::exception&) {
            // The connection is gone: nothing of it can be committed either.
        }
    }
}

} // namespace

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
    core::ShortDateFormat::set(rundown::RundownDay::dateFormat());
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
    const QDate day = rundown::RundownDay::parse(rundownDateText_, rundown::RundownDay::dateFormat());
    const QString dayFile = rundown::RundownDay::dayFilePath(rundownDateText_);
    if (!QFileInfo(dayFile).isFile())
        return;

    // Read as a whole first: a day file that cannot be read stops the run
    // before any break of the day is deleted.
    const QByteArray content = rundown::BreakLineImport::readDayFile(dayFile);

    const QDateTime now = core::Clock::now();
    std::optional<QByteArray> boundary;
    if (now.date() >= day)
        boundary = rundown::RundownDay::boundaryAt(now.time());
    const QDateTime dayStart(day, QTime(0, 0));

    dataModule_->requireBreakTable();
    // The two deletions stand or fall together: when the second fails (a row
    // locked by another program, say), the first is rolled back with it.
    try {
        dataModule_->Q_DeletaBreak->setParam(QStringLiteral("Data"), dayStart);
        dataModule_->Q_DeletaBreak->setParam(QStringLiteral("Bloco"), boundary.value_or(QByteArray("00:00")));
        dataModule_->Q_DeletaBreak->execute();
        if (day == now.date()) {
            dataModule_->Q_DeletaData->setParam(QStringLiteral("Data"), dayStart);
            dataModule_->Q_DeletaData->execute();
        }
    } catch (...) {
        undoWork(dataModule_->banco().Trans_Audio);
        throw;
    }
    dataModule_->banco().Trans_Audio->commitRetaining();

    rundown::BreakLineImport import(dataModule_);
    import.setBoundary(boundary);
    import.setBetweenLines([] { ui::Application::letPaint(); });
    import.run(content, day);

    core::WholeFile::remove(dayFile);
    dataModule_->banco().Trans_Audio->commitRetaining();
}
