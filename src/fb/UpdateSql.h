#pragma once

#include <QObject>
#include <QStringList>

namespace fb {

// The statements a dataset uses to write its posted rows. Parameters named
// after a field take the row's new value (":FIELD"), those with the prefix
// "OLD_" the value it had when read (":OLD_FIELD").
class UpdateSql : public QObject {
    Q_OBJECT
public:
    explicit UpdateSql(QObject* parent = nullptr) : QObject(parent) {}

    QStringList insertSql;
    QStringList modifySql;
    QStringList deleteSql;
};

} // namespace fb
