#include "fb/Client.h"

#include "fb/ConnectTimeout.h"

#include <ibase.h>

#include <QByteArray>
#include <QStringList>

namespace fb {

Firebird::IMaster* master()
{
    static Firebird::IMaster* instance = Firebird::fb_get_master_interface();
    return instance;
}

Firebird::IUtil* util()
{
    return master()->getUtilInterface();
}

Firebird::IProvider* provider()
{
    static Firebird::IProvider* instance = master()->getDispatcher();
    return instance;
}

QString formatStatus(Firebird::IStatus* status)
{
    QByteArray buffer(4096, '\0');
    unsigned length = util()->formatStatus(buffer.data(), buffer.size() - 1, status);
    buffer.truncate(static_cast<int>(length));
    // The database text is single-byte; decode it as Latin-1 so no byte is lost.
    QStringList lines = QString::fromLatin1(buffer).split('\n', Qt::SkipEmptyParts);
    return lines.join('\n');
}

Firebird::IAttachment* attachDatabase(const QByteArray& location, const ConnectParams& params)
{
    Status status;
    // IXpbBuilder is disposable, not reference counted: dispose it on every path.
    Firebird::IXpbBuilder* builder = util()->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0);
    struct Disposer {
        Firebird::IXpbBuilder* b;
        ~Disposer() { b->dispose(); }
    } disposer{builder};
    if (!params.user.isEmpty())
        builder->insertString(&status, isc_dpb_user_name, params.user.constData());
    if (!params.password.isEmpty())
        builder->insertString(&status, isc_dpb_password, params.password.constData());
    if (!params.role.isEmpty())
        builder->insertString(&status, isc_dpb_sql_role_name, params.role.constData());
    if (!params.charset.isEmpty())
        builder->insertString(&status, isc_dpb_lc_ctype, params.charset.constData());
    builder->insertInt(&status, isc_dpb_sql_dialect, params.dialect);
    // Every attachment, the program's own and a script's CONNECT alike,
    // gives up on a server that does not answer within the setting.
    builder->insertInt(&status, isc_dpb_connect_timeout, ConnectTimeout::seconds());
    return provider()->attachDatabase(&status, location.constData(), builder->getBufferLength(&status),
                                      builder->getBuffer(&status));
}

Status::Status() : BaseStatusWrapper(master()->getStatus()) {}

Status::~Status()
{
    status->dispose();
}

void Status::checkException(Status* wrapper)
{
    if (wrapper->dirty && (wrapper->getState() & Firebird::IStatus::STATE_ERRORS)) {
        int code = isc_sqlcode(wrapper->status->getErrors());
        QString text = formatStatus(wrapper->status);
        wrapper->status->init();
        wrapper->dirty = false;
        throw Error(text, code);
    }
}

} // namespace fb
