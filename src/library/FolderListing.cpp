#include "library/FolderListing.h"

#include "db/ProgramFolder.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>
#include <vector>

namespace library {

namespace {

// The folder part of the pattern, found without regard to case when it is
// not there as written.
QString resolveFolder(const QString& folder)
{
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return folder;
    QFileInfo info(folder);
    return db::ProgramFolder::findIn(info.path(), info.fileName());
}

} // namespace

bool FolderListing::matches(const QString& name, const QString& mask)
{
    if (mask.isEmpty() || mask == QLatin1String("*") || mask == QLatin1String("*.*"))
        return true;
    const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(mask),
                                        QRegularExpression::CaseInsensitiveOption);
    return expression.match(name).hasMatch();
}

QStringList FolderListing::list(const QString& pattern)
{
    QString normalized = pattern;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype slash = normalized.lastIndexOf(QLatin1Char('/'));
    const QString folder = resolveFolder(slash < 0 ? QStringLiteral(".") : normalized.left(slash));
    const QString mask = normalized.mid(slash + 1);

    QStringList names;
    const QDir dir(folder);
    if (!dir.exists())
        return names;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::NoSort);
    for (const QString& entry : entries)
        if (!entry.startsWith(QLatin1Char('.')) && matches(entry, mask))
            names.append(entry);
    sortNames(names);
    return names;
}

void FolderListing::sortNames(QStringList& names)
{
    QCollator collator; // the program's locale
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // One key per name, so that a long list costs n log n cheap comparisons.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names)
        keys.push_back(collator.sortKey(name.toCaseFolded()));
    std::vector<qsizetype> order(static_cast<size_t>(names.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int byLocale = keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]);
        if (byLocale != 0)
            return byLocale < 0;
        return names[a] < names[b];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (qsizetype index : order)
        sorted.append(names[index]);
    names = sorted;
}

} // namespace library
