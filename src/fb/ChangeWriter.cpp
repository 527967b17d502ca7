#include "fb/ChangeWriter.h"

namespace fb {

const QString ChangeWriter::rowGoneOnModify = QStringLiteral(
    "O registro não foi gravado: outro programa o excluiu ou alterou depois que ele foi lido.");
const QString ChangeWriter::rowGoneOnDelete = QStringLiteral(
    "O registro não foi excluído: outro programa já o excluiu ou alterou depois que ele foi lido.");

namespace {

int fieldIndex(const std::vector<FieldDef>& fields, const QString& name)
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

} // namespace

void ChangeWriter::write(const RowChange& change, const Target& target)
{
    const QByteArray text = target.textOf(change.kind);
    if (text.trimmed().isEmpty())
        throw Error(QStringLiteral("%1: não há comando para gravar a alteração").arg(target.owner));
    auto& statement = statements_[static_cast<int>(change.kind)];
    if (!statement)
        statement = std::make_unique<PreparedStatement>();
    statement->prepare(target.database, target.transaction, text);
    ParamValues values;
    for (const QString& name : statement->parameterNames()) {
        int index = fieldIndex(target.fields, name);
        if (index >= 0 && !change.row.empty()) {
            values.set(name, change.row[static_cast<size_t>(index)]);
            continue;
        }
        // OLD_FIELD, and a field of a deletion (no new row), take the row as it was read.
        if (index < 0 && name.startsWith(QLatin1String("OLD_")))
            index = fieldIndex(target.fields, name.mid(4));
        if (index < 0)
            throw Error(QStringLiteral("%1: Campo '%2' não encontrado").arg(target.owner, name));
        values.set(name, change.old[static_cast<size_t>(index)]);
    }
    statement->execute(target.transaction, values);
    // A change or deletion reaches its row through the row as it was read.
    // Touching no row means another program deleted it (or changed its key)
    // since: nothing was written, and saying so keeps the change on screen.
    if (change.kind != ChangeKind::Insert && statement->affectedRows() == 0)
        throw Error(change.kind == ChangeKind::Modify ? rowGoneOnModify : rowGoneOnDelete);
}

void ChangeWriter::apply(const Target& target)
{
    size_t done = 0;
    try {
        for (; done < pending_.size(); ++done)
            write(pending_[done], target);
    } catch (...) {
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(done));
        throw;
    }
    pending_.clear();
}

void ChangeWriter::release()
{
    for (auto& statement : statements_)
        statement.reset();
}

} // namespace fb
