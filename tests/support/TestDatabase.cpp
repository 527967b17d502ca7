#include "support/TestDatabase.h"

#include "fb/Database.h"
#include "fb/Dataset.h"
#include "fb/Transaction.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ibase.h>
#include <unistd.h>

namespace testing_support {

namespace {

void createEmpty(const QString& path)
{
    fb::Status status;
    QByteArray sql = "CREATE DATABASE '" + path.toLocal8Bit() + "' USER 'SYSDBA' PAGE_SIZE 8192";
    fb::Ref<Firebird::IAttachment> attachment(
        fb::util()->executeCreateDatabase(&status, static_cast<unsigned>(sql.size()), sql.constData(), 1, nullptr));
    attachment.finish([&status](Firebird::IAttachment* created) { created->detach(&status); });
}

QString templateFor(TestDatabase::Kind kind)
{
    static QTemporaryDir folder;
    static QString made[3];
    int index = static_cast<int>(kind);
    if (!made[index].isEmpty())
        return made[index];
    static const char* names[] = {"audio", "adm", "empty"};
    QString path = folder.path() + "/" + names[index] + ".fdb";
    createEmpty(path);
    if (kind != TestDatabase::Kind::Empty) {
        fb::Status status;
        fb::ConnectParams params;
        fb::Ref<Firebird::IAttachment> attachment(fb::attachDatabase(path.toLocal8Bit(), params));
        applySchema(attachment.get(), QStringLiteral(SONAVEX_SCHEMA_DIR) + "/" + names[index] + ".sql");
        attachment.finish([&status](Firebird::IAttachment* open) { open->detach(&status); });
    }
    made[index] = path;
    return path;
}

} // namespace

void applySchema(Firebird::IAttachment* attachment, const QString& schemaFile)
{
    QFile file(schemaFile);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + schemaFile.toStdString());
    QByteArray statement;
    fb::Status status;
    for (QByteArray line : file.readAll().split('\n')) {
        line = line.trimmed();
        if (line.startsWith("--") || line.isEmpty())
            continue;
        statement += line + "\n";
        if (line.endsWith(';')) {
            statement.chop(2);
            fb::Ref<Firebird::ITransaction> transaction(attachment->startTransaction(&status, 0, nullptr));
            attachment->execute(&status, transaction.get(), 0, statement.constData(), 1, nullptr, nullptr, nullptr,
                                nullptr);
            transaction.finish([&status](Firebird::ITransaction* running) { running->commit(&status); });
            statement.clear();
        }
    }
}

TestDatabase::TestDatabase(const QString& path, Kind kind) : path_(path)
{
    QFile::remove(path);
    if (!QFile::copy(templateFor(kind), path))
        throw std::runtime_error("cannot copy database to " + path.toStdString());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

void TestDatabase::execute(const QByteArray& sql) const
{
    fb::Database database;
    database.setLocation(location());
    fb::Transaction transaction;
    transaction.setDatabase(&database);
    database.executeImmediate(transaction.handle(), sql);
    transaction.commit();
    database.close();
}

QList<QVariantList> TestDatabase::rows(const QByteArray& sql) const
{
    fb::Database database;
    database.setLocation(location());
    fb::Transaction transaction;
    transaction.setDatabase(&database);
    fb::Dataset query;
    query.setDatabase(&database);
    query.setTransaction(&transaction);
    query.setSql({QString::fromLatin1(sql)});
    query.open();
    QList<QVariantList> result;
    for (; !query.eof(); query.next()) {
        QVariantList row;
        for (int i = 0; i < query.fieldCount(); ++i)
            row << query.field(i).value();
        result << row;
    }
    query.close();
    transaction.commit();
    database.close();
    return result;
}

QVariant TestDatabase::scalar(const QByteArray& sql) const
{
    QList<QVariantList> all = rows(sql);
    return all.isEmpty() || all.first().isEmpty() ? QVariant() : all.first().first();
}

} // namespace testing_support
