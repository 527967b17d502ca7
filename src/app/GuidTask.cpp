#include "app/GuidTask.h"

#include "db/TDMBanco.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"
#include "ui/Application.h"

namespace app {

QString trimControls(const QString& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && text[start].unicode() <= 32)
        ++start;
    while (end > start && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(start, end - start);
}

int runGuidTask(const QStringList& arguments)
{
    TDMBanco banco;
    const QString guid = trimControls(arguments.value(2));
    bool stored = ui::Application::guard([&] {
        // An empty identifier is stored as the empty text, not NULL.
        QByteArray bytes = guid.toLocal8Bit();
        banco.Q_GravaGUID->setParam("Guid", bytes.isNull() ? QByteArray("") : bytes);
        banco.Q_GravaGUID->execute();
        banco.Trans_Adm->commitRetaining();
    });
    return stored ? 0 : 1;
}

} // namespace app
