#include "fb/Dataset.h"

#include "fb/DataSource.h"
#include "fb/Database.h"
#include "fb/Transaction.h"
#include "fb/UpdateSql.h"

namespace fb {

namespace {

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.metaType().id() == QMetaType::QByteArray || b.metaType().id() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    return a == b;
}

} // namespace

Dataset::Dataset(QObject* parent) : QObject(parent) {}

Dataset::~Dataset()
{
    closeCursor();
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
    generatorField_ = field.toUpper();
    generatorName_ = generator;
    generatorIncrement_ = increment;
}

void Dataset::setMasterSource(DataSource* master)
{
    if (master_)
        disconnect(master_, nullptr, this, nullptr);
    master_ = master;
    if (!master_)
        return;
    auto hook = [this] {
        if (Dataset* source = master_ ? master_->dataset() : nullptr) {
            connect(source, &Dataset::afterScroll, this, &Dataset::followMaster, Qt::UniqueConnection);
            connect(source, &Dataset::afterClose, this, &Dataset::close, Qt::UniqueConnection);
        }
    };
    hook();
    connect(master_, &DataSource::datasetChanged, this, hook);
}

QByteArray Dataset::selectText()
{
    return lines_.join('\n').toLatin1();
}

QByteArray Dataset::updateText(char kind)
{
    if (!updateSql_)
        return {};
    const QStringList& lines =
        kind == 'I' ? updateSql_->insertSql : kind == 'M' ? updateSql_->modifySql : updateSql_->deleteSql;
    return lines.join('\n').toLatin1();
}

Firebird::ITransaction* Dataset::activeTransaction()
{
    if (!database_ || !transaction_)
        throw Error(QStringLiteral("Conjunto de dados %1 sem base de dados ou transação").arg(objectName()));
    return transaction_->handle();
}

void Dataset::open()
{
    if (isOpen())
        return;
    if (master_ && master_->dataset() && master_->dataset()->isOpen()) {
        Dataset* source = master_->dataset();
        for (const QString& name : NamedParameters::parse(selectText()).positions)
            if (source->fieldIndex(name) >= 0)
                params_.set(name, source->currentValue(source->fieldIndex(name)));
    }
    Firebird::ITransaction* transaction = activeTransaction();
    select_.prepare(database_, transaction, selectText());
    if (!select_.returnsRows())
        throw Error(QStringLiteral("%1: o comando não devolve linhas").arg(objectName()));

    const auto& entries = select_.output().entries();
    auto columnNamed = [&](const QString& name) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (QString::fromLatin1(entries[i].name).compare(name, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        return -1;
    };
    defs_.clear();
    columnOf_.clear();
    if (declared_.empty()) {
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& slot = entries[i];
            int size = slot.type == FieldType::Text ? static_cast<int>(slot.length) : 0;
            defs_.push_back(FieldDef{QString::fromLatin1(slot.name).toUpper(), slot.type, size, false});
            columnOf_.push_back(static_cast<int>(i));
        }
    } else {
        for (const FieldDef& def : declared_) {
            int column = columnOf_.emplace_back(columnNamed(def.name));
            if (column < 0) {
                defs_.clear();
                columnOf_.clear();
                throw Error(QStringLiteral("%1: Campo '%2' não encontrado").arg(objectName(), def.name));
            }
            FieldDef actual = def;
            const auto& slot = entries[static_cast<size_t>(column)];
            if (actual.type == FieldType::Unknown)
                actual.type = slot.type;
            if (actual.size == 0 && slot.type == FieldType::Text)
                actual.size = static_cast<int>(slot.length);
            defs_.push_back(actual);
        }
    }

    cursor_ = select_.openCursor(transaction, params_);
    rows_.clear();
    pending_.clear();
    state_ = State::Browse;
    fetchOne();
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    emit afterOpen();
    emit rowsChanged();
    emit afterScroll();
}

void Dataset::closeCursor()
{
    if (!cursor_)
        return;
    Status status;
    try {
        cursor_->close(&status);
    } catch (const Error&) {
        cursor_->release();
    }
    cursor_ = nullptr;
}

void Dataset::close()
{
    if (!isOpen())
        return;
    closeCursor();
    rows_.clear();
    pending_.clear();
    editRow_.clear();
    oldRow_.clear();
    current_ = -1;
    eof_ = bof_ = true;
    state_ = State::Inactive;
    emit afterClose();
    emit rowsChanged();
}

void Dataset::releaseHandles()
{
    close();
    select_.release();
    generator_.release();
    for (auto& statement : updateStatements_)
        statement.reset();
}

void Dataset::refresh()
{
    close();
    open();
}

bool Dataset::fetchOne()
{
    if (!cursor_)
        return false;
    Status status;
    if (cursor_->fetchNext(&status, select_.outputBuffer()) != Firebird::IStatus::RESULT_OK) {
        closeCursor();
        return false;
    }
    // A forward-only dataset decodes into its one row in place.
    if (!unidirectional_ || rows_.empty())
        rows_.emplace_back(defs_.size());
    Row& row = rows_.back();
    Firebird::ITransaction* transaction = transaction_->handle();
    for (size_t i = 0; i < defs_.size(); ++i)
        row[i] = select_.output().read(select_.outputBuffer(), static_cast<size_t>(columnOf_[i]),
                                       select_.attachment(), transaction);
    return true;
}

int Dataset::fetchMore(int count)
{
    if (unidirectional_)
        return 0;
    int before = fetchedRows();
    for (int i = 0; i < count && cursor_; ++i)
        fetchOne();
    int added = fetchedRows() - before;
    if (added > 0)
        emit rowsChanged();
    return added;
}

void Dataset::fetchAll()
{
    while (cursor_ && !unidirectional_)
        fetchMore(1024);
}

bool Dataset::isEmpty() const
{
    return rows_.empty() && state_ != State::Insert;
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
    if (current_ < 0 || current_ >= fetchedRows())
        throw Error(QStringLiteral("%1: não há registro atual").arg(objectName()));
}

void Dataset::setCurrent(int row)
{
    current_ = row;
    bof_ = row <= 0;
    eof_ = false;
    emit afterScroll();
}

void Dataset::first()
{
    requireBrowse("first");
    if (unidirectional_ && current_ > 0)
        throw Error(QStringLiteral("%1: operação não permitida em conjunto unidirecional").arg(objectName()));
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return;
    }
    setCurrent(0);
    bof_ = true;
}

void Dataset::next()
{
    requireBrowse("next");
    if (unidirectional_) {
        if (fetchOne()) {
            setCurrent(0);
            bof_ = false;
        } else {
            eof_ = true;
        }
        return;
    }
    if (current_ + 1 >= fetchedRows())
        fetchOne();
    if (current_ + 1 < fetchedRows())
        setCurrent(current_ + 1);
    else
        eof_ = true;
}

void Dataset::prior()
{
    requireBrowse("prior");
    if (current_ > 0)
        setCurrent(current_ - 1);
    else
        bof_ = true;
}

void Dataset::last()
{
    requireBrowse("last");
    fetchAll();
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return;
    }
    setCurrent(fetchedRows() - 1);
    eof_ = true;
}

void Dataset::moveTo(int row)
{
    requireBrowse("moveTo");
    while (row >= fetchedRows() && cursor_)
        fetchOne();
    if (row >= 0 && row < fetchedRows())
        setCurrent(row);
}

bool Dataset::locate(const QString& fieldName, const QVariant& value)
{
    requireBrowse("locate");
    int column = fieldIndex(fieldName);
    if (column < 0)
        throw Error(QStringLiteral("%1: Campo '%2' não encontrado").arg(objectName(), fieldName));
    for (int row = 0;; ++row) {
        while (row >= fetchedRows() && cursor_)
            fetchOne();
        if (row >= fetchedRows())
            return false;
        if (sameValue(rows_[static_cast<size_t>(row)][static_cast<size_t>(column)], value)) {
            setCurrent(row);
            return true;
        }
    }
}

int Dataset::fieldIndex(const QString& name) const
{
    for (size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

Field Dataset::fieldByName(const QString& name)
{
    int index = fieldIndex(name);
    if (index < 0)
        throw Error(QStringLiteral("%1: Campo '%2' não encontrado").arg(objectName(), name));
    return Field(this, index);
}

QVariant Dataset::valueAt(int row, int column) const
{
    if (row < 0 || row >= fetchedRows() || column < 0 || column >= fieldCount())
        return {};
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

QVariant Dataset::currentValue(int index) const
{
    if (state_ == State::Insert || state_ == State::Edit)
        return editRow_[static_cast<size_t>(index)];
    return valueAt(current_, index);
}

void Dataset::assign(int index, const QVariant& value)
{
    if (state_ != State::Insert && state_ != State::Edit)
        throw Error(QStringLiteral("%1: o conjunto de dados não está em edição ou inserção").arg(objectName()));
    const FieldDef& def = defs_[static_cast<size_t>(index)];
    QVariant stored = value;
    if (def.type == FieldType::Text && !value.isNull() && value.isValid()) {
        QByteArray bytes = value.metaType().id() == QMetaType::QString ? value.toString().toLatin1()
                                                                        : value.toByteArray();
        if (def.size > 0 && bytes.size() > def.size)
            bytes.truncate(def.size);
        stored = bytes.isEmpty() ? QVariant() : QVariant(bytes);
    }
    editRow_[static_cast<size_t>(index)] = stored;
}

void Dataset::startRow(bool atEnd)
{
    requireBrowse("insert");
    editRow_.assign(defs_.size(), QVariant());
    oldRow_.assign(defs_.size(), QVariant());
    editAt_ = atEnd || current_ < 0 ? fetchedRows() : current_;
    state_ = State::Insert;
    if (!generatorField_.isEmpty()) {
        int index = fieldIndex(generatorField_);
        PreparedStatement& generator = generator_;
        Firebird::ITransaction* transaction = activeTransaction();
        generator.prepare(database_, transaction,
                          QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE")
                              .arg(generatorName_)
                              .arg(generatorIncrement_)
                              .toLatin1());
        generator.execute(transaction, {});
        if (index >= 0)
            editRow_[static_cast<size_t>(index)] =
                generator.output().read(generator.outputBuffer(), 0, generator.attachment(), transaction);
    }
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
    editRow_ = rows_[static_cast<size_t>(current_)];
    oldRow_ = editRow_;
    editAt_ = current_;
    state_ = State::Edit;
    emit afterEdit();
}

void Dataset::post()
{
    if (state_ != State::Insert && state_ != State::Edit)
        return;
    for (size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].required && editRow_[i].isNull())
            throw Error(QStringLiteral("Campo '%1' deve ter um valor").arg(defs_[i].name));
    PendingChange change{state_ == State::Insert ? Change::Insert : Change::Modify, editRow_, oldRow_};
    if (cachedUpdates_)
        pending_.push_back(change);
    else
        writeChange(change);
    if (change.kind == Change::Insert) {
        if (unidirectional_)
            rows_.assign(1, editRow_), editAt_ = 0;
        else
            rows_.insert(rows_.begin() + editAt_, editRow_);
    } else {
        rows_[static_cast<size_t>(editAt_)] = editRow_;
    }
    state_ = State::Browse;
    current_ = editAt_;
    eof_ = false;
    emit afterPost();
    emit rowsChanged();
}

void Dataset::cancel()
{
    if (state_ != State::Insert && state_ != State::Edit)
        return;
    state_ = State::Browse;
    emit afterCancel();
    emit afterScroll();
}

void Dataset::remove()
{
    requireRow();
    PendingChange change{Change::Delete, {}, rows_[static_cast<size_t>(current_)]};
    if (cachedUpdates_)
        pending_.push_back(change);
    else
        writeChange(change);
    rows_.erase(rows_.begin() + current_);
    if (current_ >= fetchedRows())
        fetchOne();
    if (current_ >= fetchedRows())
        current_ = fetchedRows() - 1;
    eof_ = rows_.empty();
    emit afterDelete();
    emit rowsChanged();
    emit afterScroll();
}

void Dataset::writeChange(const PendingChange& change)
{
    const int slot = change.kind == Change::Insert ? 0 : change.kind == Change::Modify ? 1 : 2;
    const char kind = "IMD"[slot];
    QByteArray text = updateText(kind);
    if (text.trimmed().isEmpty())
        throw Error(QStringLiteral("%1: não há comando para gravar a alteração").arg(objectName()));
    auto& statement = updateStatements_[slot];
    if (!statement)
        statement = std::make_unique<PreparedStatement>();
    Firebird::ITransaction* transaction = activeTransaction();
    statement->prepare(database_, transaction, text);
    ParamValues values;
    for (const QString& name : statement->parameterNames()) {
        int index = fieldIndex(name);
        if (index >= 0 && !change.row.empty()) {
            values.set(name, change.row[static_cast<size_t>(index)]);
        } else if (name.startsWith(QLatin1String("OLD_")) && (index = fieldIndex(name.mid(4))) >= 0) {
            values.set(name, change.old[static_cast<size_t>(index)]);
        } else if (index >= 0) {
            values.set(name, change.old[static_cast<size_t>(index)]);
        } else {
            throw Error(QStringLiteral("%1: Campo '%2' não encontrado").arg(objectName(), name));
        }
    }
    statement->execute(transaction, values);
}

void Dataset::applyUpdates()
{
    // Written in posting order; what was written stays written if a later row fails.
    size_t done = 0;
    try {
        for (; done < pending_.size(); ++done)
            writeChange(pending_[done]);
    } catch (...) {
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(done));
        throw;
    }
    pending_.clear();
}

void Dataset::cancelUpdates()
{
    pending_.clear();
    if (isOpen())
        refresh();
}

void Dataset::followMaster()
{
    Dataset* source = master_ ? master_->dataset() : nullptr;
    if (!source || !source->isOpen())
        return;
    close();
    open();
}

} // namespace fb
