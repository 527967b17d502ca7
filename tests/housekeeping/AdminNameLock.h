#pragma once

// Held by the tests that close processes by the administration program's
// own name ("SonavexComercial.exe"). Such a call reaches every process of
// that name on the machine, so two of these tests running at once in
// separate test programs could end each other's processes; the lock (a
// file lock in the temporary folder) makes them take turns.
class AdminNameLock
{
public:
    AdminNameLock();
    ~AdminNameLock();

    AdminNameLock(const AdminNameLock&) = delete;
    AdminNameLock& operator=(const AdminNameLock&) = delete;

    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
