#pragma once

#include <QString>

#include <functional>

namespace housekeeping {

class RunningProcess;

// The running processes as the /proc file system lists them.
class ProcessTable
{
public:
    explicit ProcessTable(QString root = QStringLiteral("/proc"));

    // Calls visit once for every process whose directory can be opened, in
    // the order the system lists them. Returns false, having visited
    // nothing, when the listing itself is not available.
    bool forEach(const std::function<void(const RunningProcess&)>& visit) const;

private:
    QString m_root;
};

} // namespace housekeeping
