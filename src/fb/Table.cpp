#include "fb/Table.h"

#include "fb/Statement.h"

namespace fb {

QStringList Table::primaryKey()
{
    if (keyRead_)
        return key_;
    Statement lookup;
    lookup.setDatabase(database());
    lookup.setTransaction(transaction());
    lookup.setSql({"SELECT LIST(TRIM(S.RDB$FIELD_NAME), ',')",
                   "FROM RDB$RELATION_CONSTRAINTS C",
                   "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME",
                   "WHERE C.RDB$RELATION_NAME = :RELATION AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"});
    lookup.setParam("RELATION", tableName_.toLatin1());
    lookup.execute();
    // LIST() gives a blob; the key columns come in index order.
    QByteArray columns = lookup.hasResult() ? lookup.result(0).toByteArray() : QByteArray();
    key_.clear();
    for (const QByteArray& column : columns.split(','))
        if (!column.trimmed().isEmpty())
            key_ << QString::fromLatin1(column.trimmed());
    keyRead_ = true;
    return key_;
}

QByteArray Table::selectText()
{
    QString text = QStringLiteral("SELECT * FROM %1").arg(tableName_);
    QStringList key = primaryKey();
    if (!key.isEmpty())
        text += QStringLiteral(" ORDER BY %1").arg(key.join(", "));
    return text.toLatin1();
}

QByteArray Table::updateText(ChangeKind kind)
{
    QStringList columns;
    for (int i = 0; i < fieldCount(); ++i)
        columns << fieldDef(i).name;
    QStringList where;
    for (const QString& column : primaryKey())
        where << QStringLiteral("%1 = :OLD_%1").arg(column);
    QString text;
    if (kind == ChangeKind::Insert) {
        text = QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                   .arg(tableName_, columns.join(", "), columns.join(", :"));
    } else {
        if (where.isEmpty())
            throw Error(QStringLiteral("A tabela %1 não tem chave primária").arg(tableName_));
        if (kind == ChangeKind::Modify) {
            QStringList sets;
            for (const QString& column : columns)
                sets << QStringLiteral("%1 = :%1").arg(column);
            text = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(tableName_, sets.join(", "), where.join(" AND "));
        } else {
            text = QStringLiteral("DELETE FROM %1 WHERE %2").arg(tableName_, where.join(" AND "));
        }
    }
    return text.toLatin1();
}

} // namespace fb
