#pragma once

#include <QObject>
#include <QPointer>

namespace fb {

class DataSource;
class Dataset;
class ParamValues;

// Ties a detail dataset to the current row of a master: the detail's
// parameters named after a field of the master take that field's current
// value, the detail opens again whenever the master moves and closes with it.
class MasterLink : public QObject {
    Q_OBJECT
public:
    explicit MasterLink(Dataset* detail) : detail_(detail) {}

    void setSource(DataSource* source);
    DataSource* source() const { return source_; }

    // Sets the named parameters that a field of the open master answers.
    void bindParameters(const QStringList& names, ParamValues& params) const;

private:
    Dataset* masterDataset() const;
    void follow();
    void hook();

    Dataset* detail_;
    QPointer<DataSource> source_;
    QPointer<Dataset> hooked_; // the master dataset whose signals are connected
};

} // namespace fb
