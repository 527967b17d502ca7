#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace housekeeping {

// Decides whether an executable path names the program being looked for.
//
// A name holding a folder part ("\", ":" or "/") is compared with the whole
// path; a bare file name is compared with the text after the last "\", "/"
// or ":" of the path. Letters A to Z compare without regard to case; every
// other byte, accented letters included, must be equal. Paths are compared
// as the bytes the system gives, so nothing is lost to decoding.
class ExecutableNameMatch
{
public:
    explicit ExecutableNameMatch(const QString& name);

    bool withFolder() const { return m_withFolder; }

    // An empty path (a process with no readable executable) never matches.
    bool matches(QByteArrayView executablePath) const;

    static QByteArrayView fileNamePart(QByteArrayView path);
    static bool equalIgnoringAsciiCase(QByteArrayView a, QByteArrayView b);

private:
    QByteArray m_name;
    bool m_withFolder = false;
};

} // namespace housekeeping
