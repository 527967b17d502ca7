#include "db/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace db {

namespace {
QString overridden;
}

QString ProgramFolder::path()
{
    QString folder = overridden.isEmpty() ? QCoreApplication::applicationDirPath() : overridden;
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

void ProgramFolder::setOverride(const QString& folder)
{
    overridden = folder;
}

QString ProgramFolder::find(const QString& relative)
{
    return findIn(path(), relative);
}

QString ProgramFolder::findIn(const QString& folder, const QString& relative)
{
    QString normalized = relative;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = normalized.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = folder;
    if (current.endsWith(QLatin1Char('/')))
        current.chop(1);
    bool onDisk = true;
    for (const QString& part : parts) {
        QString exact = current + QLatin1Char('/') + part;
        if (!onDisk || QFileInfo::exists(exact) || part == QLatin1String(".") || part == QLatin1String("..")) {
            current = exact;
            onDisk = onDisk && QFileInfo::exists(exact);
            continue;
        }
        QString match;
        const QStringList entries =
            QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        onDisk = !match.isEmpty();
        current += QLatin1Char('/') + (onDisk ? match : part);
    }
    return current;
}

} // namespace db
