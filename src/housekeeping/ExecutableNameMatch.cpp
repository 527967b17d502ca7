#include "housekeeping/ExecutableNameMatch.h"

#include <QFile>

namespace housekeeping {

namespace {

bool isFolderSeparator(char c)
{
    return c == '\\' || c == '/' || c == ':';
}

// Only A to Z fold: no locale table, so bytes of accented letters (and the
// neighbours of the letters, such as "[" and "{") stay as they are.
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

} // namespace

ExecutableNameMatch::ExecutableNameMatch(const QString& name)
    : m_name(QFile::encodeName(name))
{
    for (char c : m_name) {
        if (isFolderSeparator(c)) {
            m_withFolder = true;
            break;
        }
    }
}

bool ExecutableNameMatch::matches(QByteArrayView executablePath) const
{
    if (m_name.isEmpty() || executablePath.isEmpty())
        return false;
    const QByteArrayView compared = m_withFolder ? executablePath : fileNamePart(executablePath);
    return equalIgnoringAsciiCase(m_name, compared);
}

QByteArrayView ExecutableNameMatch::fileNamePart(QByteArrayView path)
{
    for (qsizetype i = path.size(); i > 0; --i) {
        if (isFolderSeparator(path[i - 1]))
            return path.sliced(i);
    }
    return path;
}

bool ExecutableNameMatch::equalIgnoringAsciiCase(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

} // namespace housekeeping
