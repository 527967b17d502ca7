#pragma once

#include "fb/Dataset.h"

#include <QObject>
#include <QStringList>

namespace testing_support {

// Writes down every signal a dataset sends, in order, as "name(arguments)":
// "rowsFetched(1,3)", "stateChanged(Edit)", "afterScroll".
class DatasetSignalLog : public QObject {
public:
    explicit DatasetSignalLog(fb::Dataset* dataset);

    const QStringList& entries() const { return entries_; }
    void clear() { entries_.clear(); }
    // The rows announced by rowsFetched, added up.
    int rowsFetched() const { return rowsFetched_; }

private:
    void add(const QString& entry) { entries_ << entry; }

    QStringList entries_;
    int rowsFetched_ = 0;
};

} // namespace testing_support
