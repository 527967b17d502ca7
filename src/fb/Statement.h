#pragma once

#include "fb/PreparedStatement.h"

#include <QObject>
#include <QStringList>

namespace fb {

class Database;
class Transaction;

// An SQL statement with named parameters (":NAME"), held as lines. Executing
// it opens the database and starts the transaction when needed. A statement
// that yields one row (a singleton SELECT, EXECUTE PROCEDURE, RETURNING)
// leaves it in result().
class Statement : public QObject {
    Q_OBJECT
public:
    explicit Statement(QObject* parent = nullptr);
    ~Statement() override;

    void setDatabase(Database* database);
    void setTransaction(Transaction* transaction) { transaction_ = transaction; }
    Database* database() const { return database_; }
    Transaction* transaction() const { return transaction_; }

    void setSql(const QStringList& lines);
    const QStringList& sql() const { return lines_; }

    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const { return params_.get(name); }
    // Names of the parameters in the text, in order of first use.
    QStringList paramNames() const;

    void prepare();
    void execute();
    qint64 rowsAffected() const { return rowsAffected_; }

    bool hasResult() const { return !result_.empty(); }
    QVariant result(int column) const;
    QVariant result(const QString& column) const;

private:
    QByteArray text() const;
    void releaseHandles() { prepared_.release(); }

    Database* database_ = nullptr;
    Transaction* transaction_ = nullptr;
    QStringList lines_;
    ParamValues params_;
    PreparedStatement prepared_;
    std::vector<QVariant> result_;
    QList<QByteArray> resultNames_;
    qint64 rowsAffected_ = 0;
};

} // namespace fb
