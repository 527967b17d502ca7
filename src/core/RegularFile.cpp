#include "core/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

QString systemReason(int error)
{
    return qt_error_string(error);
}

// A folder gets the reason QFile gives for it (in the language in force),
// as any other file the program reads; devices, FIFOs and sockets have none
// of their own.
QString notRegular(const QString& path, const struct stat& info)
{
    if (S_ISDIR(info.st_mode)) {
        QFile folder(path); // opening a folder fails at once, reading nothing
        if (!folder.open(QIODevice::ReadOnly))
            return folder.errorString();
        return systemReason(EISDIR);
    }
    return QStringLiteral("Não é um arquivo comum");
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

QString RegularFile::read(const QString& path, QByteArray& content)
{
    content.clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return systemReason(errno);
    if (!S_ISREG(info.st_mode))
        return notRegular(path, info);

    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return systemReason(errno);
    if (::fstat(file.get(), &info) != 0)
        return systemReason(errno);
    if (!S_ISREG(info.st_mode))
        return notRegular(path, info);

    // The size is a hint only: a file may grow or shrink while it is read
    // (and a sparse one may claim more than memory holds).
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<off_t>(info.st_size, off_t(64) << 20)) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return systemReason(errno);
        }
        bytes.append(buffer, qsizetype(got));
    }
    content = std::move(bytes);
    return QString();
}

} // namespace core
