#include "fb/ResultReader.h"

namespace fb {

void ResultReader::prepare(Database* database, Firebird::ITransaction* transaction, const QByteArray& text,
                           const std::vector<FieldDef>& declared, const QString& owner)
{
    fields_.clear();
    columnOf_.clear();
    select_.prepare(database, transaction, text);
    if (!select_.returnsRows())
        throw Error(QStringLiteral("%1: o comando não devolve linhas").arg(owner));

    const auto& entries = select_.output().entries();
    std::vector<FieldDef> fields;
    std::vector<size_t> columns;
    if (declared.empty()) {
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& slot = entries[i];
            const int size = slot.type == FieldType::Text ? static_cast<int>(slot.length) : 0;
            fields.push_back(FieldDef{QString::fromLatin1(slot.name).toUpper(), slot.type, size, false});
            columns.push_back(i);
        }
    } else {
        for (const FieldDef& def : declared) {
            size_t column = 0;
            while (column < entries.size() &&
                   QString::fromLatin1(entries[column].name).compare(def.name, Qt::CaseInsensitive) != 0)
                ++column;
            if (column == entries.size())
                throw Error(QStringLiteral("%1: Campo '%2' não encontrado").arg(owner, def.name));
            FieldDef actual = def;
            const auto& slot = entries[column];
            if (actual.type == FieldType::Unknown)
                actual.type = slot.type;
            if (actual.size == 0 && slot.type == FieldType::Text)
                actual.size = static_cast<int>(slot.length);
            fields.push_back(actual);
            columns.push_back(column);
        }
    }
    fields_ = std::move(fields);
    columnOf_ = std::move(columns);
    for (auto& message : messages_)
        message.assign(select_.output().bufferLength(), 0);
}

void ResultReader::adopt(std::vector<FieldDef> fields)
{
    close();
    fields_ = std::move(fields);
    columnOf_.clear();
}

void ResultReader::open(Firebird::ITransaction* transaction, const ParamValues& params)
{
    close();
    cursor_ = select_.openCursor(transaction, params);
    transaction_ = transaction;
}

bool ResultReader::next()
{
    if (!cursor_)
        return false;
    const size_t spare = 1 - current_;
    if (cursor_->fetchNext(&status_, messages_[spare].data()) == Firebird::IStatus::RESULT_OK) {
        current_ = spare;
        return true;
    }
    close();
    return false;
}

void ResultReader::decode(Row& row) const
{
    const unsigned char* message = messages_[current_].data();
    const MessageCodec& output = select_.output();
    for (size_t i = 0; i < fields_.size(); ++i)
        row[i] = output.read(message, columnOf_[i], select_.attachment(), transaction_);
}

std::optional<QByteArrayView> ResultReader::textOf(size_t field) const
{
    return select_.output().textAt(messages_[current_].data(), columnOf_[field]);
}

std::optional<qlonglong> ResultReader::integerOf(size_t field) const
{
    return select_.output().integerAt(messages_[current_].data(), columnOf_[field]);
}

void ResultReader::close()
{
    try {
        cursor_.finish([](Firebird::IResultSet* cursor) {
            Status status;
            cursor->close(&status);
        });
    } catch (const Error&) {
        // The rows read so far stay; the cursor is gone either way.
    }
}

void ResultReader::release()
{
    close();
    transaction_ = nullptr;
    select_.release();
}

} // namespace fb
