#include "fb/Dataset.h"

#include "fb/Database.h"
#include "fb/NamedParameters.h"
#include "fb/Transaction.h"

namespace fb {

Dataset::Dataset(QObject* parent) : QObject(parent) {}

Dataset::~Dataset()
{
    reader_.close();
}

void Dataset::setDatabase(Database* database)
{
    if (database_)
        disconnect(database_, nullptr, this, nullptr);
    database_ = database;
    if (database_)
        connect(database_, &Database::aboutToDisconnect, this, &Dataset::releaseHandles);
}

void Dataset::setTransaction(Transaction* transaction)
{
    if (transaction_)
        disconnect(transaction_, nullptr, this, nullptr);
    transaction_ = transaction;
    // A hard commit or rollback ends the cursor; the dataset closes with it.
    if (transaction_)
        connect(transaction_, &Transaction::aboutToEnd, this, &Dataset::close);
}

void Dataset::declareField(const QString& name, FieldType type, int size, bool required)
{
    declared_.push_back(FieldDef{name.toUpper(), type, size, required});
}

void Dataset::setGeneratorLink(const QString& field, const QString& generator, int increment)
{
    generator_.set(field, generator, increment);
}

QByteArray Dataset::selectText()
{
    return lines_.join('\n').toLatin1();
}

QByteArray Dataset::updateText(ChangeKind kind)
{
    if (!updateSql_)
        return {};
    switch (kind) {
    case ChangeKind::Insert:
        return updateSql_->insertSql.join('\n').toLatin1();
    case ChangeKind::Modify:
        return updateSql_->modifySql.join('\n').toLatin1();
    case ChangeKind::Delete:
        return updateSql_->deleteSql.join('\n').toLatin1();
    }
    return {};
}

Firebird::ITransaction* Dataset::activeTransaction()
{
    if (!database_ || !transaction_)
        throw Error(QStringLiteral("Conjunto de dados %1 sem base de dados ou transação").arg(objectName()));
    return transaction_->handle();
}

ChangeWriter::Target Dataset::writeTarget()
{
    Firebird::ITransaction* transaction = activeTransaction();
    return {database_, transaction, fields(), [this](ChangeKind kind) { return updateText(kind); }, objectName()};
}

void Dataset::setState(State state)
{
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged(state);
}

void Dataset::announceFetched()
{
    const int count = rows_.count();
    if (count <= announced_)
        return;
    const int first = announced_;
    announced_ = count;
    emit rowsFetched(first, count - 1);
}

void Dataset::open()
{
    if (isOpen())
        return;
    const QByteArray text = selectText();
    master_.bindParameters(NamedParameters::parse(text).positions, params_);
    Firebird::ITransaction* transaction = activeTransaction();
    reader_.prepare(database_, transaction, text, declared_, objectName());
    reader_.open(transaction, params_);
    rows_.reset(unidirectional_);
    writer_.discard();
    buffer_.clear();
    rows_.fetchOne();
    rows_.first();
    announceOpened();
}

// An open dataset on its first row: the views and hooks learn of it.
void Dataset::announceOpened()
{
    announced_ = rows_.count();
    setState(State::Browse);
    emit opened();
    emit afterOpen();
    emit currentRowChanged(currentRow());
    emit afterScroll();
}

void Dataset::openRead(std::vector<FieldDef> fields, const std::vector<Row>& rows)
{
    close();
    reader_.adopt(std::move(fields));
    rows_.reset(false);
    writer_.discard();
    buffer_.clear();
    for (const Row& row : rows)
        rows_.insert(rows_.count(), row);
    rows_.first();
    announceOpened();
}

void Dataset::close()
{
    if (!isOpen())
        return;
    const int previous = currentRow();
    reader_.close();
    rows_.reset(unidirectional_);
    writer_.discard();
    buffer_.clear();
    announced_ = 0;
    setState(State::Inactive);
    emit closed();
    emit afterClose();
    if (previous != -1)
        emit currentRowChanged(-1);
}

void Dataset::releaseHandles()
{
    close();
    reader_.release();
    generator_.release();
    writer_.release();
}

void Dataset::refresh()
{
    close();
    open();
}

int Dataset::fetchMore(int count)
{
    if (unidirectional_)
        return 0;
    const int before = fetchedRows();
    for (int i = 0; i < count && rows_.fetchOne(); ++i) {
    }
    announceFetched();
    return fetchedRows() - before;
}

void Dataset::fetchAll()
{
    rows_.fetchAll();
    announceFetched();
}

bool Dataset::isEmpty() const
{
    return rows_.isEmpty() && state_ != State::Insert;
}

void Dataset::requireBrowse(const char* action)
{
    if (state_ == State::Inactive)
        throw Error(QStringLiteral("%1: conjunto de dados fechado (%2)").arg(objectName(), QLatin1String(action)));
    if (state_ == State::Insert || state_ == State::Edit)
        post();
}

void Dataset::requireRow()
{
    requireBrowse("linha");
    if (!rows_.contains(currentRow()))
        throw Error(QStringLiteral("%1: não há registro atual").arg(objectName()));
}

void Dataset::finishMove(int previous, bool moved)
{
    announceFetched();
    if (!moved)
        return;
    // Forward-only reading puts every new row in the one place it keeps.
    if (unidirectional_ || currentRow() != previous)
        emit currentRowChanged(currentRow());
    emit afterScroll();
}

void Dataset::first()
{
    requireBrowse("first");
    if (unidirectional_ && currentRow() > 0)
        throw Error(QStringLiteral("%1: operação não permitida em conjunto unidirecional").arg(objectName()));
    const int previous = currentRow();
    finishMove(previous, rows_.first());
}

void Dataset::next()
{
    requireBrowse("next");
    const int previous = currentRow();
    finishMove(previous, rows_.next());
}

void Dataset::prior()
{
    requireBrowse("prior");
    const int previous = currentRow();
    finishMove(previous, rows_.prior());
}

void Dataset::last()
{
    requireBrowse("last");
    const int previous = currentRow();
    finishMove(previous, rows_.last());
}

void Dataset::moveTo(int row)
{
    requireBrowse("moveTo");
    const int previous = currentRow();
    finishMove(previous, rows_.moveTo(row));
}

bool Dataset::locate(const QString& fieldName, const QVariant& value)
{
    requireBrowse("locate");
    const int column = fieldIndex(fieldName);
    if (column < 0)
        throw Error(QStringLiteral("%1: Campo '%2' não encontrado").arg(objectName(), fieldName));
    const int previous = currentRow();
    const int row = rows_.find(column, value);
    if (row >= 0)
        rows_.setCurrent(row);
    finishMove(previous, row >= 0);
    return row >= 0;
}

int Dataset::fieldIndex(const QString& name) const
{
    const auto& defs = fields();
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

Field Dataset::fieldByName(const QString& name)
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw Error(QStringLiteral("%1: Campo '%2' não encontrado").arg(objectName(), name));
    return Field(this, index);
}

QVariant Dataset::valueAt(int row, int column) const
{
    if (!rows_.contains(row) || column < 0 || column >= fieldCount())
        return {};
    return rows_.at(row)[static_cast<size_t>(column)];
}

const QVariant& Dataset::currentValue(int index) const
{
    static const QVariant none;
    if (state_ == State::Insert || state_ == State::Edit)
        return buffer_.value(index);
    const int row = currentRow();
    if (!rows_.contains(row) || index < 0 || index >= fieldCount())
        return none;
    return rows_.at(row)[static_cast<size_t>(index)];
}

std::optional<QByteArrayView> Dataset::textInMessage(int index) const
{
    if (state_ != State::Browse || !rows_.inMessage(currentRow()))
        return std::nullopt;
    return reader_.textOf(static_cast<size_t>(index));
}

std::optional<qlonglong> Dataset::integerInMessage(int index) const
{
    if (state_ != State::Browse || !rows_.inMessage(currentRow()))
        return std::nullopt;
    return reader_.integerOf(static_cast<size_t>(index));
}

void Dataset::assign(int index, const QVariant& value)
{
    // A data-aware control typing into the current row starts editing it.
    if (state_ == State::Browse)
        edit();
    if (state_ != State::Insert && state_ != State::Edit)
        throw Error(QStringLiteral("%1: o conjunto de dados não está em edição ou inserção").arg(objectName()));
    buffer_.assign(index, fieldDef(index), value);
    emit fieldChanged(index);
}

void Dataset::startRow(bool atEnd)
{
    requireBrowse("insert");
    // The key is taken before the row starts: a failing generator starts no row.
    QVariant key;
    if (generator_.isSet())
        key = generator_.next(database_, activeTransaction());
    buffer_.startInsert(fields().size(), atEnd || currentRow() < 0 ? fetchedRows() : currentRow());
    const int keyField = generator_.isSet() ? fieldIndex(generator_.field()) : -1;
    if (keyField >= 0)
        buffer_.set(keyField, key);
    setState(State::Insert);
    emit afterInsert();
}

void Dataset::insert()
{
    startRow(false);
}

void Dataset::append()
{
    startRow(true);
}

void Dataset::edit()
{
    requireRow();
    buffer_.startEdit(rows_.at(currentRow()), currentRow());
    setState(State::Edit);
    emit afterEdit();
}

void Dataset::post()
{
    if (state_ != State::Insert && state_ != State::Edit)
        return;
    if (const FieldDef* missing = buffer_.missingRequired(fields()))
        throw Error(QStringLiteral("Campo '%1' deve ter um valor").arg(missing->name));
    const bool inserting = state_ == State::Insert;
    RowChange change{inserting ? ChangeKind::Insert : ChangeKind::Modify, buffer_.values(), buffer_.old()};
    if (writer_.cached())
        writer_.hold(change);
    else
        writer_.write(change, writeTarget());

    const int previous = currentRow();
    int at = buffer_.at();
    // A forward-only dataset keeps a posted new row as its one row.
    if (unidirectional_ && inserting)
        at = 0;
    const bool inPlace = !inserting || (unidirectional_ && !rows_.isEmpty());
    if (!inPlace)
        emit rowAboutToBeInserted(at);
    if (inserting)
        rows_.insert(at, change.row);
    else
        rows_.replace(at, change.row);
    rows_.setCurrentOnly(at);
    rows_.setEof(false);
    buffer_.clear();
    state_ = State::Browse; // told below, once the rows show the posted row
    if (inPlace) {
        emit rowChanged(at);
    } else {
        ++announced_;
        emit rowInserted(at);
    }
    emit stateChanged(state_);
    if (inserting || at != previous)
        emit currentRowChanged(at);
    emit afterPost();
}

void Dataset::cancel()
{
    if (state_ != State::Insert && state_ != State::Edit)
        return;
    buffer_.clear();
    setState(State::Browse);
    emit afterCancel();
    emit afterScroll();
}

void Dataset::remove()
{
    requireRow();
    const int at = currentRow();
    RowChange change{ChangeKind::Delete, {}, rows_.at(at)};
    if (writer_.cached())
        writer_.hold(std::move(change));
    else
        writer_.write(change, writeTarget());
    emit rowAboutToBeRemoved(at);
    rows_.remove(at);
    --announced_;
    emit rowRemoved(at);
    // The row after the deleted one becomes current; at the end, the one before.
    if (at >= fetchedRows())
        rows_.fetchOne();
    announceFetched();
    rows_.setCurrentOnly(at < fetchedRows() ? at : fetchedRows() - 1);
    rows_.setEof(rows_.isEmpty());
    emit currentRowChanged(currentRow());
    emit afterDelete();
    emit afterScroll();
}

void Dataset::applyUpdates()
{
    if (!writer_.pending())
        return;
    writer_.apply(writeTarget());
}

void Dataset::cancelUpdates()
{
    writer_.discard();
    if (isOpen())
        refresh();
}

} // namespace fb
