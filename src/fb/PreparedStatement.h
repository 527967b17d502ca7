#pragma once

#include "fb/Client.h"
#include "fb/MessageCodec.h"
#include "fb/NamedParameters.h"

#include <QHash>
#include <QVariant>
#include <vector>

namespace fb {

class Database;

// Parameter values by name, looked up without regard to case.
class ParamValues {
public:
    void set(const QString& name, const QVariant& value) { values_.insert(name.toUpper(), value); }
    QVariant get(const QString& name) const { return values_.value(name.toUpper()); }
    bool contains(const QString& name) const { return values_.contains(name.toUpper()); }
    void clear() { values_.clear(); }

private:
    QHash<QString, QVariant> values_;
};

// One prepared statement on a database, kept prepared while its text stays
// the same. Shared by the plain statement and the datasets.
class PreparedStatement {
public:
    PreparedStatement() = default;
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // Prepares the text (with named parameters) unless it is already prepared.
    void prepare(Database* database, Firebird::ITransaction* transaction, const QByteArray& sqlWithNames);
    void release();
    bool isPrepared() const { return bool(statement_); }

    const QStringList& parameterNames() const { return parsed_.positions; }
    bool returnsRows() const { return isSelect_; }
    const MessageCodec& output() const { return output_; }

    // Executes a statement that returns no cursor. When it yields a single row
    // (EXECUTE PROCEDURE, RETURNING) the row is left in outputBuffer().
    void execute(Firebird::ITransaction* transaction, const ParamValues& params);
    // Opens a cursor for a SELECT.
    Ref<Firebird::IResultSet> openCursor(Firebird::ITransaction* transaction, const ParamValues& params);
    unsigned char* outputBuffer() { return outputBuffer_.data(); }
    const unsigned char* outputBuffer() const { return outputBuffer_.data(); }
    qint64 affectedRows();

    Firebird::IAttachment* attachment() const { return attachment_; }

private:
    void bind(Firebird::ITransaction* transaction, const ParamValues& params);
    void fitTextParameters(const std::vector<QVariant>& values);

    Database* database_ = nullptr;
    Firebird::IAttachment* attachment_ = nullptr; // the database's own, not held here
    Ref<Firebird::IStatement> statement_;
    QByteArray text_;
    NamedParameters parsed_;
    bool isSelect_ = false;
    Ref<Firebird::IMessageMetadata> inputMeta_;
    MessageCodec input_;
    MessageCodec output_;
    Ref<Firebird::IMessageMetadata> outputMeta_;
    std::vector<unsigned char> inputBuffer_;
    std::vector<unsigned char> outputBuffer_;
};

} // namespace fb
