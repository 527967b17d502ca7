#pragma once

#include "fb/DatasetFollower.h"

#include <QObject>

namespace fb {

class ParamValues;

// Ties a detail dataset to the current row of a master: the detail's
// parameters named after a field of the master take that field's current
// value, the detail opens again whenever the master moves and closes with it.
class MasterLink : public QObject {
    Q_OBJECT
public:
    explicit MasterLink(Dataset* detail);

    void setSource(DataSource* source) { master_.setDataSource(source); }
    DataSource* source() const { return master_.dataSource(); }

    // Sets the named parameters that a field of the open master answers.
    void bindParameters(const QStringList& names, ParamValues& params) const;

private:
    void follow();

    Dataset* detail_;
    DatasetFollower master_;
};

} // namespace fb
