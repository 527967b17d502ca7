#pragma once

#include "fb/ChangeWriter.h"
#include "fb/DataSource.h"
#include "fb/EditBuffer.h"
#include "fb/Field.h"
#include "fb/GeneratorLink.h"
#include "fb/MasterLink.h"
#include "fb/PreparedStatement.h"
#include "fb/ResultReader.h"
#include "fb/RowChange.h"
#include "fb/RowStore.h"
#include "fb/UpdateSql.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace fb {

class Database;
class Transaction;

// A set of rows read from the database with a current row. Rows are fetched
// on demand, so a query over a million rows opens at once. Rows are changed
// through insert/edit and post; posted rows are written with the update
// statements at once, or held and written in posting order by applyUpdates()
// when cached updates are on.
//
// The work is shared out: a ResultReader runs the SELECT and decodes rows, a
// RowStore keeps them with the current row, an EditBuffer holds the row being
// changed, a ChangeWriter writes (or holds) posted changes, a GeneratorLink
// keys new rows and a MasterLink follows a master. This class checks the
// state, puts them together and tells views what changed, row by row.
class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };
    Q_ENUM(State)
    using Row = fb::Row;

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
    bool isUnidirectional() const { return unidirectional_; }

    void setUpdateSql(UpdateSql* updateSql) { updateSql_ = updateSql; }
    void setCachedUpdates(bool on) { writer_.setCached(on); }
    bool cachedUpdates() const { return writer_.cached(); }
    // Keys a new row from a generator the moment the row is started.
    void setGeneratorLink(const QString& field, const QString& generator, int increment = 1);
    // Parameters named after a field of the master take its current value;
    // the dataset reopens when the master moves.
    void setMasterSource(DataSource* master) { master_.setSource(master); }

    void open();
    // Opens on rows already read to their end elsewhere (another attachment,
    // another thread), with their fields: what open() gives, with nothing
    // left to fetch. An open dataset closes first.
    void openRead(std::vector<FieldDef> fields, const std::vector<Row>& rows);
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
    // Makes the first row whose field holds the value current. The rows read
    // so far are searched first; then the result is read on only as far as
    // the row found (the rows read stay).
    bool locate(const QString& field, const QVariant& value);
    bool eof() const { return rows_.eof(); }
    bool bof() const { return rows_.bof(); }
    bool isEmpty() const;
    int currentRow() const { return rows_.current(); }
    int fetchedRows() const { return rows_.count(); }
    bool canFetchMore() const { return rows_.canFetch(); }
    int fetchMore(int count);
    void fetchAll();

    int fieldCount() const { return static_cast<int>(fields().size()); }
    const FieldDef& fieldDef(int index) const { return fields()[static_cast<size_t>(index)]; }
    int fieldIndex(const QString& name) const;
    Field fieldByName(const QString& name);
    Field field(int index) { return Field(this, index); }
    // A value of a row as read or posted (not the one being edited).
    QVariant valueAt(int row, int column) const;

    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void remove();

    bool updatesPending() const { return writer_.pending(); }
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

    // What views follow, row by row. The rows read while opening belong to
    // the opening: a view reads them on opened(), and everything after comes
    // as one of the signals below; nothing else calls for a full reload.
    void opened();
    void closed();
    void stateChanged(fb::Dataset::State state);
    // Rows first..last were read from the result and added at the end.
    void rowsFetched(int first, int last);
    // A row's stored values changed (an edit was posted). A forward-only
    // dataset tells only currentRowChanged as it reads on.
    void rowChanged(int row);
    // A posted new row takes its place at `row`; those from there on move down one.
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    // The row at `row` goes (deleted); those after it move up one.
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    // Another row became current (-1: none); also when a different row took
    // the place of the current one (delete, insert, forward-only reading).
    void currentRowChanged(int row);
    // A field of the row being edited or inserted was assigned.
    void fieldChanged(int field);

protected:
    // The SELECT to run; a table dataset composes its own.
    virtual QByteArray selectText();
    // Insert, modify and delete statements of a row; a table composes them.
    virtual QByteArray updateText(ChangeKind kind);

private:
    void announceOpened();
    friend class Field;

    const std::vector<FieldDef>& fields() const { return reader_.fields(); }
    const QVariant& currentValue(int index) const;
    // A value of the current row read in place in the fetched message, while
    // the row is only there (forward-only reading); empty otherwise.
    std::optional<QByteArrayView> textInMessage(int index) const;
    std::optional<qlonglong> integerInMessage(int index) const;
    void assign(int index, const QVariant& value);
    void requireBrowse(const char* action);
    void requireRow();
    void startRow(bool atEnd);
    void setState(State state);
    void announceFetched();
    void finishMove(int previous, bool moved);
    void releaseHandles();
    ChangeWriter::Target writeTarget();
    Firebird::ITransaction* activeTransaction();

    Database* database_ = nullptr;
    Transaction* transaction_ = nullptr;
    QStringList lines_;
    ParamValues params_;
    std::vector<FieldDef> declared_;
    ResultReader reader_;
    RowStore rows_{reader_};
    EditBuffer buffer_;
    ChangeWriter writer_;
    GeneratorLink generator_;
    MasterLink master_{this};
    QPointer<UpdateSql> updateSql_;
    State state_ = State::Inactive;
    bool unidirectional_ = false;
    int announced_ = 0; // rows views have been told of
};

} // namespace fb
