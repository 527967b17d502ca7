#include "housekeeping/TFrmPrioridade.h"

#include "housekeeping/ExecutableNameMatch.h"
#include "housekeeping/ProcessTable.h"
#include "housekeeping/RunningProcess.h"

#include <unistd.h>

TFrmPrioridade::TFrmPrioridade(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TFrmPrioridade"));
}

void TFrmPrioridade::FinalizaProcesso(const QString& name)
{
    const housekeeping::ExecutableNameMatch match(name);
    const pid_t self = ::getpid();

    // Both the executable file and the first argument count: a Windows
    // program run through a compatibility layer shows its own name only in
    // the latter. The command line is read only when the file did not match.
    housekeeping::ProcessTable().forEach([&](const housekeeping::RunningProcess& process) {
        if (process.pid() == self)
            return;
        if (match.matches(process.executablePath()) || match.matches(process.firstArgument()))
            process.kill();
    });
}
