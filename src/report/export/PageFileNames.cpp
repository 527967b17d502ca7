#include "report/export/PageFileNames.h"

#include <QFileInfo>

namespace report {

PageFileNames::PageFileNames(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString name = info.fileName();
    folder_ = fileName.left(fileName.size() - name.size());
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        base_ = name.left(dot);
        extension_ = name.mid(dot);
    } else {
        base_ = name;
    }
}

QString PageFileNames::page(int pageIndex) const
{
    if (pageIndex == 0)
        return folder_ + base_ + extension_;
    return folder_ + base_ + QString::number(pageIndex + 1) + extension_;
}

QString PageFileNames::beside(const QString& suffix) const
{
    return folder_ + base_ + suffix;
}

} // namespace report
