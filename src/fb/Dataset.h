#pragma once

#include "fb/Field.h"
#include "fb/PreparedStatement.h"

#include <QObject>
#include <QPointer>

#include "fb/DataSource.h"
#include "fb/UpdateSql.h"
#include <QStringList>
#include <memory>
#include <vector>

namespace fb {

class Database;
class DataSource;
class Transaction;
class UpdateSql;

// A set of rows read from the database with a current row. Rows are fetched
// on demand, so a query over a million rows opens at once. Rows are changed
// through insert/edit and post; posted rows are written with the update
// statements at once, or held and written in posting order by applyUpdates()
// when cached updates are on.
class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };
    using Row = std::vector<QVariant>;

    explicit Dataset(QObject* parent = nullptr);
    ~Dataset() override;

    void setDatabase(Database* database);
    void setTransaction(Transaction* transaction);
    Database* database() const { return database_; }
    Transaction* transaction() const { return transaction_; }

    void setSql(const QStringList& lines) { lines_ = lines; }
    const QStringList& sql() const { return lines_; }
    void setParam(const QString& name, const QVariant& value) { params_.set(name, value); }
    QVariant param(const QString& name) const { return params_.get(name); }

    // Fields the program relies on: opening fails when one is missing, and
    // their declared sizes cut assigned texts. Without declarations every
    // column of the result is a field with the database's size.
    void declareField(const QString& name, FieldType type, int size = 0, bool required = false);

    // Keeps only the current row in memory (forward reading of large results).
    void setUnidirectional(bool on) { unidirectional_ = on; }

    void setUpdateSql(UpdateSql* updateSql) { updateSql_ = updateSql; }
    void setCachedUpdates(bool on) { cachedUpdates_ = on; }
    bool cachedUpdates() const { return cachedUpdates_; }
    // Keys a new row from a generator the moment the row is started.
    void setGeneratorLink(const QString& field, const QString& generator, int increment = 1);
    // Parameters named after a field of the master take its current value;
    // the dataset reopens when the master moves.
    void setMasterSource(DataSource* master);

    void open();
    void close();
    void refresh(); // close and open again
    bool isOpen() const { return state_ != State::Inactive; }
    State state() const { return state_; }

    // Navigation over the rows, fetching as needed.
    void first();
    void next();
    void prior();
    void last();
    void moveTo(int row);
    bool locate(const QString& field, const QVariant& value);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty() const;
    int currentRow() const { return current_; }
    int fetchedRows() const { return static_cast<int>(rows_.size()); }
    bool canFetchMore() const { return cursor_ != nullptr; }
    int fetchMore(int count);
    void fetchAll();

    int fieldCount() const { return static_cast<int>(defs_.size()); }
    const FieldDef& fieldDef(int index) const { return defs_[static_cast<size_t>(index)]; }
    int fieldIndex(const QString& name) const;
    Field fieldByName(const QString& name);
    Field field(int index) { return Field(this, index); }
    QVariant valueAt(int row, int column) const;

    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void remove();

    bool updatesPending() const { return !pending_.empty(); }
    void applyUpdates();
    void cancelUpdates();

signals:
    void afterOpen();
    void afterClose();
    void afterScroll();
    void afterInsert();
    void afterEdit();
    void afterPost();
    void afterCancel();
    void afterDelete();
    // Rows were added, removed or rewritten (grids reload).
    void rowsChanged();

protected:
    // The SELECT to run; a table dataset composes its own.
    virtual QByteArray selectText();
    // Insert, modify and delete statements of a row; a table composes them.
    virtual QByteArray updateText(char kind);

private:
    friend class Field;
    enum class Change { Insert, Modify, Delete };
    struct PendingChange {
        Change kind;
        Row row;
        Row old;
    };

    QVariant currentValue(int index) const;
    void assign(int index, const QVariant& value);
    void requireBrowse(const char* action);
    void requireRow();
    void startRow(bool atEnd);
    bool fetchOne();
    void closeCursor();
    void releaseHandles();
    void writeChange(const PendingChange& change);
    void followMaster();
    void setCurrent(int row);
    Firebird::ITransaction* activeTransaction();

    Database* database_ = nullptr;
    Transaction* transaction_ = nullptr;
    QStringList lines_;
    ParamValues params_;
    std::vector<FieldDef> declared_;
    std::vector<FieldDef> defs_;
    std::vector<int> columnOf_;          // result column of each field
    PreparedStatement select_;
    PreparedStatement generator_;
    std::unique_ptr<PreparedStatement> updateStatements_[3];
    Firebird::IResultSet* cursor_ = nullptr;
    std::vector<Row> rows_;
    int current_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    State state_ = State::Inactive;
    Row editRow_;
    Row oldRow_;
    int editAt_ = -1;
    bool unidirectional_ = false;
    bool cachedUpdates_ = false;
    std::vector<PendingChange> pending_;
    QPointer<UpdateSql> updateSql_;
    QString generatorField_;
    QString generatorName_;
    int generatorIncrement_ = 1;
    QPointer<DataSource> master_;
};

} // namespace fb
