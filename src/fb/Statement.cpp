#include "fb/Statement.h"

#include "fb/Database.h"
#include "fb/Transaction.h"

namespace fb {

Statement::Statement(QObject* parent) : QObject(parent) {}

Statement::~Statement() = default;

void Statement::setDatabase(Database* database)
{
    if (database_)
        disconnect(database_, nullptr, this, nullptr);
    database_ = database;
    if (database_)
        connect(database_, &Database::aboutToDisconnect, this, &Statement::releaseHandles);
}

void Statement::setSql(const QStringList& lines)
{
    lines_ = lines;
}

QByteArray Statement::text() const
{
    // Lines are joined with line breaks, which the database reads as blanks.
    return lines_.join('\n').toLatin1();
}

void Statement::setParam(const QString& name, const QVariant& value)
{
    params_.set(name, value);
}

QStringList Statement::paramNames() const
{
    QStringList names;
    for (const QString& name : NamedParameters::parse(text()).positions)
        if (!names.contains(name))
            names << name;
    return names;
}

void Statement::prepare()
{
    if (!database_ || !transaction_)
        throw Error(QStringLiteral("Comando %1 sem base de dados ou transação").arg(objectName()));
    prepared_.prepare(database_, transaction_->handle(), text());
}

void Statement::execute()
{
    prepare();
    result_.clear();
    resultNames_.clear();
    Firebird::ITransaction* transaction = transaction_->handle();
    if (prepared_.returnsRows()) {
        Status status;
        Ref<Firebird::IResultSet> cursor(prepared_.openCursor(transaction, params_));
        if (cursor->fetchNext(&status, prepared_.outputBuffer()) == Firebird::IStatus::RESULT_OK) {
            const auto& entries = prepared_.output().entries();
            for (size_t i = 0; i < entries.size(); ++i) {
                result_.push_back(
                    prepared_.output().read(prepared_.outputBuffer(), i, prepared_.attachment(), transaction));
                resultNames_ << entries[i].name;
            }
        }
        cursor.finish([&status](Firebird::IResultSet* open) { open->close(&status); });
    } else {
        prepared_.execute(transaction, params_);
        const auto& entries = prepared_.output().entries();
        for (size_t i = 0; i < entries.size(); ++i) {
            result_.push_back(prepared_.output().read(prepared_.outputBuffer(), i, prepared_.attachment(), transaction));
            resultNames_ << entries[i].name;
        }
    }
    rowsAffected_ = prepared_.affectedRows();
}

QVariant Statement::result(int column) const
{
    if (column < 0 || static_cast<size_t>(column) >= result_.size())
        throw Error(QStringLiteral("Coluna %1 fora do resultado de %2").arg(column).arg(objectName()));
    return result_[static_cast<size_t>(column)];
}

QVariant Statement::result(const QString& column) const
{
    for (qsizetype i = 0; i < resultNames_.size(); ++i)
        if (QString::fromLatin1(resultNames_[i]).compare(column, Qt::CaseInsensitive) == 0)
            return result_[static_cast<size_t>(i)];
    throw Error(QStringLiteral("Campo '%1' não encontrado").arg(column));
}

} // namespace fb
