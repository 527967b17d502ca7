#include "fb/script/ScriptSession.h"

#include <ibase.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace fb {

namespace {

// A text parameter of SET BULK_INSERT data can be no longer than this.
constexpr qsizetype kLongestValue = 32765;

bool isText(unsigned type, int subType)
{
    return type == SQL_TEXT || type == SQL_VARYING || (type == SQL_BLOB && subType == isc_blob_text);
}

} // namespace

ScriptSession::~ScriptSession()
{
    try {
        close();
    } catch (const Error&) {
        // Nothing can be reported from a destructor; close() already rolled back.
    }
}

QString ScriptSession::noConnectionText()
{
    return QStringLiteral("Nenhuma conexão com a base de dados");
}

void ScriptSession::requireConnection() const
{
    if (!attachment_)
        throw Error(noConnectionText());
}

Firebird::ITransaction* ScriptSession::transaction()
{
    if (!transaction_)
        transaction_.reset(options_.start(attachment_.get()));
    return transaction_.get();
}

Firebird::ITransaction* ScriptSession::ddlTransaction()
{
    if (!ddlTransaction_)
        ddlTransaction_.reset(options_.start(attachment_.get()));
    return ddlTransaction_.get();
}

Firebird::ITransaction* ScriptSession::prepareTransaction()
{
    return autoDdl_ ? ddlTransaction() : transaction();
}

Ref<Firebird::IStatement> ScriptSession::prepare(const QByteArray& statement)
{
    requireConnection();
    Status status;
    return Ref<Firebird::IStatement>(attachment_->prepare(&status, prepareTransaction(), unsigned(statement.size()),
                                                          statement.constData(), unsigned(dialect_),
                                                          Firebird::IStatement::PREPARE_PREFETCH_METADATA));
}

// A successful commit or rollback (not retaining) releases the interface.
void ScriptSession::commitTransaction(Ref<Firebird::ITransaction>& transaction, bool retain)
{
    if (!transaction)
        return;
    Status status;
    if (retain) {
        transaction->commitRetaining(&status);
        return;
    }
    transaction->commit(&status);
    transaction.release();
}

void ScriptSession::rollbackQuietly(Ref<Firebird::ITransaction>& transaction)
{
    if (!transaction)
        return;
    try {
        Status status;
        transaction->rollback(&status);
        transaction.release();
    } catch (const Error&) {
        transaction.reset(); // the engine drops it with the connection
    }
}

void ScriptSession::adoptDatabaseDialect()
{
    Status status;
    const unsigned char items[] = {isc_info_db_sql_dialect, isc_info_end};
    unsigned char buffer[32] = {};
    attachment_->getInfo(&status, sizeof items, items, sizeof buffer, buffer);
    if (buffer[0] != isc_info_db_sql_dialect)
        return;
    const int length = buffer[1] | (buffer[2] << 8);
    int databaseDialect = 0;
    for (int i = length - 1; i >= 0; --i)
        databaseDialect = (databaseDialect << 8) | buffer[3 + i];
    if (databaseDialect >= 1 && databaseDialect < dialect_)
        dialect_ = databaseDialect;
}

void ScriptSession::attach()
{
    ConnectParams params = params_;
    params.dialect = dialect_;
    attachment_.reset(attachDatabase(location_, params));
    adoptDatabaseDialect();
}

void ScriptSession::close()
{
    if (!attachment_)
        return;
    std::optional<Error> failure;
    for (Ref<Firebird::ITransaction>* transaction : {&ddlTransaction_, &transaction_}) {
        try {
            commitTransaction(*transaction, false);
        } catch (const Error& error) {
            rollbackQuietly(*transaction);
            if (!failure)
                failure = error;
        }
    }
    try {
        Status status;
        attachment_->detach(&status);
        attachment_.release();
    } catch (const Error& error) {
        attachment_.reset();
        if (!failure)
            failure = error;
    }
    if (failure)
        throw *failure;
}

void ScriptSession::connect(const QByteArray& location, const ConnectParams& params)
{
    // The earlier connection goes even if its commit fails; that failure is
    // reported once the new connection stands.
    std::optional<Error> closeFailure;
    try {
        close();
    } catch (const Error& error) {
        closeFailure = error;
    }
    location_ = location;
    params_ = params;
    attach();
    if (closeFailure)
        throw *closeFailure;
}

void ScriptSession::createDatabase(const QByteArray& statement, const QByteArray& location,
                                   const ConnectParams& params)
{
    std::optional<Error> closeFailure;
    try {
        close();
    } catch (const Error& error) {
        closeFailure = error;
    }
    Status status;
    FB_BOOLEAN isCreateDatabase = FB_FALSE;
    Firebird::IAttachment* attachment = util()->executeCreateDatabase(
        &status, unsigned(statement.size()), statement.constData(), unsigned(dialect_), &isCreateDatabase);
    if (!attachment)
        throw Error(QStringLiteral("Comando CREATE DATABASE não reconhecido"));
    attachment_.reset(attachment);
    location_ = location;
    params_ = params;
    adoptDatabaseDialect();
    if (closeFailure)
        throw *closeFailure;
}

void ScriptSession::dropDatabase()
{
    requireConnection();
    commitTransaction(ddlTransaction_, false);
    commitTransaction(transaction_, false);
    Status status;
    attachment_->dropDatabase(&status);
    attachment_.release();
}

void ScriptSession::reconnect()
{
    requireConnection();
    std::optional<Error> closeFailure;
    try {
        close();
    } catch (const Error& error) {
        closeFailure = error;
    }
    attach();
    if (closeFailure)
        throw *closeFailure;
}

void ScriptSession::commit(bool retain)
{
    requireConnection();
    for (Ref<Firebird::ITransaction>* transaction : {&ddlTransaction_, &transaction_}) {
        try {
            commitTransaction(*transaction, retain);
        } catch (const Error&) {
            // As isql does: work that cannot be committed is rolled back.
            rollbackQuietly(*transaction);
            throw;
        }
    }
}

void ScriptSession::rollback(bool retain)
{
    requireConnection();
    for (Ref<Firebird::ITransaction>* transaction : {&ddlTransaction_, &transaction_}) {
        if (!*transaction)
            continue;
        Status status;
        if (retain) {
            (*transaction)->rollbackRetaining(&status);
        } else {
            (*transaction)->rollback(&status);
            transaction->release();
        }
    }
}

void ScriptSession::setTransaction(const QByteArray& statement)
{
    requireConnection();
    commitTransaction(transaction_, false);
    Status status;
    transaction_.reset(attachment_->execute(&status, nullptr, unsigned(statement.size()), statement.constData(),
                                            unsigned(dialect_), nullptr, nullptr, nullptr, nullptr));
}

void ScriptSession::execute(const QByteArray& statement)
{
    Ref<Firebird::IStatement> prepared = prepare(statement);
    Status status;
    const unsigned type = prepared->getType(&status);
    switch (type) {
    case isc_info_sql_stmt_commit:
    case isc_info_sql_stmt_rollback:
    case isc_info_sql_stmt_start_trans:
        // Only the runner's own commands may end or start its transactions.
        throw Error(QStringLiteral("Use COMMIT, ROLLBACK ou SET TRANSACTION como comandos do script"));
    default:
        break;
    }
    if (planOnly_)
        return;

    const bool definition = type == isc_info_sql_stmt_ddl || type == isc_info_sql_stmt_set_generator;
    if (definition && autoDdl_) {
        try {
            prepared->execute(&status, ddlTransaction(), nullptr, nullptr, nullptr, nullptr);
            commitTransaction(ddlTransaction_, false);
        } catch (const Error&) {
            rollbackQuietly(ddlTransaction_);
            throw;
        }
        return;
    }

    Firebird::ITransaction* runner = transaction();
    Ref<Firebird::IMessageMetadata> output(prepared->getOutputMetadata(&status));
    Firebird::IMessageMetadata* outputFormat = output && output->getCount(&status) > 0 ? output.get() : nullptr;
    std::vector<unsigned char> row(outputFormat ? outputFormat->getMessageLength(&status) : 0);

    if (prepared->getFlags(&status) & Firebird::IStatement::FLAG_HAS_CURSOR) {
        Ref<Firebird::IResultSet> cursor(prepared->openCursor(&status, runner, nullptr, nullptr, outputFormat, 0));
        while (cursor->fetchNext(&status, row.data()) == Firebird::IStatus::RESULT_OK) {
        }
        cursor->close(&status);
        cursor.release();
        return;
    }
    prepared->execute(&status, runner, nullptr, nullptr, outputFormat, row.empty() ? nullptr : row.data());
}

Ref<Firebird::IStatement> ScriptSession::prepareForRows(const QByteArray& statement)
{
    Ref<Firebird::IStatement> prepared = prepare(statement);
    Status status;
    Ref<Firebird::IMessageMetadata> input(prepared->getInputMetadata(&status));
    if (!input || input->getCount(&status) == 0)
        throw Error(QStringLiteral("SET BULK_INSERT precisa de um comando com parâmetros (?)"));
    return prepared;
}

void ScriptSession::executeRow(Firebird::IStatement* statement, const std::vector<std::optional<QByteArray>>& values)
{
    requireConnection();
    Status status;
    Ref<Firebird::IMessageMetadata> input(statement->getInputMetadata(&status));
    const unsigned count = input->getCount(&status);
    if (values.size() != count)
        throw Error(QStringLiteral("A linha tem %1 valores; o comando pede %2").arg(values.size()).arg(count));

    // Every value goes as text; the database converts it to the parameter's
    // type. Texts keep the parameter's character set, so that they are read
    // as isql hands them over; anything else is plain ASCII.
    Ref<Firebird::IMetadataBuilder> builder(input->getBuilder(&status));
    for (unsigned i = 0; i < count; ++i) {
        const qsizetype length = values[i] ? values[i]->size() : 0;
        if (length > kLongestValue)
            throw Error(QStringLiteral("Valor com mais de %1 bytes").arg(kLongestValue));
        const unsigned charset =
            isText(input->getType(&status, i), input->getSubType(&status, i)) ? input->getCharSet(&status, i) : 0;
        builder->setType(&status, i, SQL_VARYING + 1);
        builder->setSubType(&status, i, 0);
        builder->setScale(&status, i, 0);
        builder->setCharSet(&status, i, charset);
        builder->setLength(&status, i, unsigned(std::max<qsizetype>(length, 1)));
    }
    Ref<Firebird::IMessageMetadata> format(builder->getMetadata(&status));
    std::vector<unsigned char> message(format->getMessageLength(&status));
    for (unsigned i = 0; i < count; ++i) {
        auto* null = reinterpret_cast<short*>(&message[format->getNullOffset(&status, i)]);
        *null = values[i] ? 0 : -1;
        if (!values[i])
            continue;
        unsigned char* field = &message[format->getOffset(&status, i)];
        const auto length = static_cast<unsigned short>(values[i]->size());
        std::memcpy(field, &length, sizeof length);
        std::memcpy(field + sizeof length, values[i]->constData(), length);
    }
    if (planOnly_)
        return;
    statement->execute(&status, transaction(), format.get(), message.data(), nullptr, nullptr);
}

} // namespace fb
