#include "AdminNameLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

AdminNameLock::AdminNameLock()
{
    const QByteArray path = QFile::encodeName(QDir::temp().filePath(QStringLiteral("sonavex-admin-name-tests.lock")));
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return;
    int locked;
    do {
        locked = ::flock(m_fd, LOCK_EX);
    } while (locked < 0 && errno == EINTR);
    if (locked < 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

AdminNameLock::~AdminNameLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing releases the lock
}
