#include "core/UnfinishedFiles.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace core {

namespace {

std::mutex& guard()
{
    static std::mutex mutex;
    return mutex;
}

// Encoded once when listed, so that removing needs no Qt at the very end of a run.
std::vector<std::string>& listed()
{
    static std::vector<std::string> paths;
    return paths;
}

} // namespace

void UnfinishedFiles::add(const QString& path)
{
    const std::lock_guard lock(guard());
    listed().push_back(QFile::encodeName(path).toStdString());
}

void UnfinishedFiles::forget(const QString& path)
{
    const std::string encoded = QFile::encodeName(path).toStdString();
    const std::lock_guard lock(guard());
    auto& paths = listed();
    paths.erase(std::remove(paths.begin(), paths.end(), encoded), paths.end());
}

void UnfinishedFiles::removeAll()
{
    // The main thread may be listing a file at this moment; it never holds the
    // lock for long, but a run that is ending must not wait on it for ever.
    std::unique_lock lock(guard(), std::defer_lock);
    for (int tries = 0; tries < 50 && !lock.try_lock(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (!lock.owns_lock())
        return;
    for (const std::string& path : listed())
        ::unlink(path.c_str());
    listed().clear();
}

} // namespace core
