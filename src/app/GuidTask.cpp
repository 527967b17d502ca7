#include "app/GuidTask.h"

#include "core/ControlTrim.h"
#include "core/ExitStatus.h"
#include "db/TDMBanco.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"
#include "ui/Application.h"
#include "ui/MessageList.h"

namespace app {

int runGuidTask(const QStringList& arguments)
{
    TDMBanco banco;
    ui::MessageList::showMessages(banco.connectionFailures());
    const QString guid = core::ControlTrim::trimmed(arguments.value(2));
    bool stored = ui::Application::guard([&] {
        // An empty identifier is stored as the empty text, not NULL.
        QByteArray bytes = guid.toLocal8Bit();
        banco.Q_GravaGUID->setParam("Guid", bytes.isNull() ? QByteArray("") : bytes);
        banco.Q_GravaGUID->execute();
        banco.Trans_Adm->commitRetaining();
    });
    ui::MessageList::showErrors(banco.close());
    return stored ? core::ExitStatus::success : core::ExitStatus::failure;
}

} // namespace app
