#include "fb/PreparedStatement.h"

#include "fb/Database.h"

#include <ibase.h>

#include <algorithm>

namespace fb {

namespace {

// Text parameters are sent as VARCHAR, wide enough for the value at hand, so
// that the database itself converts, compares and reports truncation.
Firebird::IMessageMetadata* textAsVarying(Firebird::IMessageMetadata* metadata, const std::vector<unsigned>& lengths)
{
    Status status;
    Ref<Firebird::IMetadataBuilder> builder(metadata->getBuilder(&status));
    unsigned count = metadata->getCount(&status);
    for (unsigned i = 0; i < count; ++i) {
        unsigned type = metadata->getType(&status, i) & ~1u;
        if (type == SQL_TEXT || type == SQL_VARYING) {
            builder->setType(&status, i, SQL_VARYING | 1);
            unsigned wanted = std::max(metadata->getLength(&status, i), i < lengths.size() ? lengths[i] : 0u);
            builder->setLength(&status, i, std::max(wanted, 1u));
        } else {
            builder->setType(&status, i, type | 1);
        }
    }
    return builder->getMetadata(&status);
}

} // namespace

PreparedStatement::~PreparedStatement()
{
    release();
}

void PreparedStatement::release()
{
    try {
        statement_.finish([](Firebird::IStatement* statement) {
            Status status;
            statement->free(&status);
        });
    } catch (const Error&) {
        // A statement that cannot be freed goes with its connection.
    }
    inputMeta_.reset();
    outputMeta_.reset();
    attachment_ = nullptr;
    database_ = nullptr;
}

void PreparedStatement::prepare(Database* database, Firebird::ITransaction* transaction,
                                const QByteArray& sqlWithNames)
{
    Firebird::IAttachment* attachment = database->attachment();
    if (statement_ && database_ == database && attachment_ == attachment && text_ == sqlWithNames)
        return;
    release();
    parsed_ = NamedParameters::parse(sqlWithNames);
    Status status;
    statement_.reset(attachment->prepare(&status, transaction, 0, parsed_.sql.constData(),
                                         static_cast<unsigned>(database->dialect()),
                                         Firebird::IStatement::PREPARE_PREFETCH_METADATA));
    database_ = database;
    attachment_ = attachment;
    text_ = sqlWithNames;
    isSelect_ = statement_->getType(&status) == isc_info_sql_stmt_select ||
                statement_->getType(&status) == isc_info_sql_stmt_select_for_upd;

    Ref<Firebird::IMessageMetadata> declared(statement_->getInputMetadata(&status));
    inputMeta_.reset(textAsVarying(declared.get(), {}));
    input_ = MessageCodec(inputMeta_.get());
    inputBuffer_.assign(input_.bufferLength(), 0);

    outputMeta_.reset(statement_->getOutputMetadata(&status));
    output_ = MessageCodec(outputMeta_.get());
    outputBuffer_.assign(output_.bufferLength(), 0);
}

void PreparedStatement::fitTextParameters(const std::vector<QVariant>& values)
{
    bool tooLong = false;
    std::vector<unsigned> lengths(values.size(), 0);
    for (size_t i = 0; i < values.size(); ++i) {
        const auto& slot = input_.entries()[i];
        if (slot.sqlType == SQL_VARYING) {
            lengths[i] = static_cast<unsigned>(values[i].toByteArray().size());
            tooLong = tooLong || lengths[i] > slot.length;
        }
    }
    if (!tooLong)
        return;
    Status status;
    Ref<Firebird::IMessageMetadata> declared(statement_->getInputMetadata(&status));
    inputMeta_.reset(textAsVarying(declared.get(), lengths));
    input_ = MessageCodec(inputMeta_.get());
    inputBuffer_.assign(input_.bufferLength(), 0);
}

void PreparedStatement::bind(Firebird::ITransaction* transaction, const ParamValues& params)
{
    const QStringList& names = parsed_.positions;
    if (static_cast<size_t>(names.size()) != input_.entries().size())
        throw Error(QStringLiteral("Número de parâmetros não confere com o comando"));
    std::vector<QVariant> values;
    values.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names)
        values.push_back(params.get(name));
    fitTextParameters(values);
    for (size_t i = 0; i < values.size(); ++i)
        input_.write(inputBuffer_.data(), i, values[i], attachment_, transaction);
}

void PreparedStatement::execute(Firebird::ITransaction* transaction, const ParamValues& params)
{
    bind(transaction, params);
    Status status;
    statement_->execute(&status, transaction, inputMeta_.get(), inputBuffer_.data(), outputMeta_.get(),
                        outputBuffer_.data());
}

Ref<Firebird::IResultSet> PreparedStatement::openCursor(Firebird::ITransaction* transaction,
                                                        const ParamValues& params)
{
    bind(transaction, params);
    Status status;
    return Ref<Firebird::IResultSet>(
        statement_->openCursor(&status, transaction, inputMeta_.get(), inputBuffer_.data(), outputMeta_.get(), 0));
}

qint64 PreparedStatement::affectedRows()
{
    Status status;
    return statement_ ? static_cast<qint64>(statement_->getAffectedRecords(&status)) : 0;
}

} // namespace fb
