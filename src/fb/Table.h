#pragma once

#include "fb/Dataset.h"

namespace fb {

// A dataset over a whole table, read in the order of its primary key, whose
// posted rows are written with statements composed from its fields and key.
class Table : public Dataset {
    Q_OBJECT
public:
    explicit Table(QObject* parent = nullptr) : Dataset(parent) {}

    void setTableName(const QString& name) { tableName_ = name.toUpper(); }
    QString tableName() const { return tableName_; }

protected:
    QByteArray selectText() override;
    QByteArray updateText(ChangeKind kind) override;

private:
    QStringList primaryKey();

    QString tableName_;
    QStringList key_;
    bool keyRead_ = false;
};

} // namespace fb
