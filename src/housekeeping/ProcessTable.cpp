#include "housekeeping/ProcessTable.h"

#include "housekeeping/RunningProcess.h"

#include <QFile>

#include <charconv>
#include <cstring>
#include <memory>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace housekeeping {

namespace {

struct DirectoryCloser
{
    void operator()(DIR* directory) const { ::closedir(directory); }
};

// Process directories are named by the process id alone; everything else
// in /proc (self, sys, meminfo, ...) is not a process.
bool parseProcessId(const char* name, pid_t& pid)
{
    const char* end = name + std::strlen(name);
    if (name == end)
        return false;
    const auto [last, error] = std::from_chars(name, end, pid);
    return error == std::errc() && last == end && pid > 0;
}

} // namespace

ProcessTable::ProcessTable(QString root)
    : m_root(std::move(root))
{
}

bool ProcessTable::forEach(const std::function<void(const RunningProcess&)>& visit) const
{
    const int rootFd = ::open(QFile::encodeName(m_root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0)
        return false;
    const std::unique_ptr<DIR, DirectoryCloser> listing(::fdopendir(rootFd));
    if (!listing) {
        ::close(rootFd);
        return false;
    }

    while (const dirent* entry = ::readdir(listing.get())) {
        pid_t pid = 0;
        if (!parseProcessId(entry->d_name, pid))
            continue;
        // A process may end between the listing and here; it is passed over.
        const int processFd = ::openat(::dirfd(listing.get()), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (processFd < 0)
            continue;
        const RunningProcess process(processFd, pid);
        visit(process);
    }
    return true;
}

} // namespace housekeeping
