#include "support/DatasetSignalLog.h"

#include <QMetaEnum>

namespace testing_support {

DatasetSignalLog::DatasetSignalLog(fb::Dataset* dataset)
{
    using fb::Dataset;
    const auto plain = [this](Dataset* source, void (Dataset::*signal)(), const char* name) {
        connect(source, signal, this, [this, name] { add(QString::fromLatin1(name)); });
    };
    const auto withRow = [this](Dataset* source, void (Dataset::*signal)(int), const char* name) {
        connect(source, signal, this,
                [this, name](int row) { add(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(row)); });
    };
    plain(dataset, &Dataset::afterOpen, "afterOpen");
    plain(dataset, &Dataset::afterClose, "afterClose");
    plain(dataset, &Dataset::afterScroll, "afterScroll");
    plain(dataset, &Dataset::afterInsert, "afterInsert");
    plain(dataset, &Dataset::afterEdit, "afterEdit");
    plain(dataset, &Dataset::afterPost, "afterPost");
    plain(dataset, &Dataset::afterCancel, "afterCancel");
    plain(dataset, &Dataset::afterDelete, "afterDelete");
    plain(dataset, &Dataset::opened, "opened");
    plain(dataset, &Dataset::closed, "closed");
    withRow(dataset, &Dataset::rowChanged, "rowChanged");
    withRow(dataset, &Dataset::rowAboutToBeInserted, "rowAboutToBeInserted");
    withRow(dataset, &Dataset::rowInserted, "rowInserted");
    withRow(dataset, &Dataset::rowAboutToBeRemoved, "rowAboutToBeRemoved");
    withRow(dataset, &Dataset::rowRemoved, "rowRemoved");
    withRow(dataset, &Dataset::currentRowChanged, "currentRowChanged");
    withRow(dataset, &Dataset::fieldChanged, "fieldChanged");
    connect(dataset, &Dataset::rowsFetched, this, [this](int first, int last) {
        rowsFetched_ += last - first + 1;
        add(QStringLiteral("rowsFetched(%1,%2)").arg(first).arg(last));
    });
    connect(dataset, &Dataset::stateChanged, this, [this](Dataset::State state) {
        add(QStringLiteral("stateChanged(%1)")
                .arg(QLatin1String(QMetaEnum::fromType<Dataset::State>().valueToKey(static_cast<int>(state)))));
    });
}

} // namespace testing_support
