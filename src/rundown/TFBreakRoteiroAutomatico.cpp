#include "rundown/TFBreakRoteiroAutomatico.h"

#include "core/ExitStatus.h"
#include "core/WholeFile.h"
#include "db/TDMBanco.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"
#include "rundown/BreakLineImport.h"
#include "rundown/RundownDay.h"
#include "rundown/TDM_Breaks.h"
#include "ui/Application.h"
#include "core/Clock.h"
#include "core/ShortDateFormat.h"

#include <QFileInfo>

TFBreakRoteiroAutomatico::TFBreakRoteiroAutomatico(TDM_Breaks* dataModule, QWidget* parent)
    : ui::TaskWindow(parent), dataModule_(dataModule)
{
    setObjectName(QStringLiteral("TFBreakRoteiroAutomatico"));
    setWindowTitle(QStringLiteral("Finalizando processo..."));
    removeBorderIcons();
    setFixedClientSize(320, 1);
}

void TFBreakRoteiroAutomatico::FormShow()
{
    core::ShortDateFormat::set(rundown::RundownDay::dateFormat());
}

void TFBreakRoteiroAutomatico::FormActivate()
{
    if (!ui::Application::guard([this] { importToday(); }))
        core::ExitStatus::setFailed();
    // The main window: closing it ends the run, after a failure as well.
    close();
    ui::Application::terminate();
}

void TFBreakRoteiroAutomatico::importToday()
{
    const QByteArray todayText = rundown::RundownDay::dateFormat().toText(core::Clock::today()).toLatin1();
    const QString dayFile = rundown::RundownDay::dayFilePath(todayText);
    if (!QFileInfo(dayFile).isFile())
        return;
    const QDate day = rundown::RundownDay::dateFormat().parse(QString::fromLatin1(todayText));
    const QDateTime dayStart(day, QTime(0, 0));
    // Read as a whole before the day's breaks are deleted.
    const QByteArray content = rundown::BreakLineImport::readDayFile(dayFile);

    dataModule_->requireBreakTable();
    dataModule_->Q_DeletaBreak->setParam(QStringLiteral("Data"), dayStart);
    dataModule_->Q_DeletaBreak->setParam(QStringLiteral("Bloco"), QByteArray("00:00"));
    dataModule_->Q_DeletaBreak->execute();
    dataModule_->banco().Trans_Audio->commitRetaining();

    rundown::BreakLineImport(dataModule_).run(content, day);

    core::WholeFile::remove(dayFile);
    dataModule_->banco().Trans_Audio->commitRetaining();
}
