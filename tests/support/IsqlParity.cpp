#include "support/IsqlParity.h"

#include "fb/Client.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <ibase.h>

#include <algorithm>

namespace testing_support {

namespace {

// A connection of this process to an embedded database, for reading.
class Reader {
public:
    explicit Reader(const QString& database)
    {
        fb::ConnectParams params;
        params.dialect = 3;
        attachment_.reset(fb::attachDatabase(QFile::encodeName(database), params));
        fb::Status status;
        transaction_.reset(attachment_->startTransaction(&status, 0, nullptr));
    }
    ~Reader()
    {
        fb::Status status;
        try {
            transaction_->commit(&status);
            transaction_.release();
            attachment_->detach(&status);
            attachment_.release();
        } catch (const fb::Error&) {
            // The references go with the members.
        }
    }

    std::vector<std::vector<QByteArray>> rows(const QByteArray& sql)
    {
        fb::Status status;
        fb::Ref<Firebird::IStatement> statement(attachment_->prepare(
            &status, transaction_.get(), unsigned(sql.size()), sql.constData(), 3, 0));
        fb::Ref<Firebird::IMessageMetadata> columns(statement->getOutputMetadata(&status));
        const unsigned count = columns->getCount(&status);
        // Every column as raw bytes: no character set conversion.
        fb::Ref<Firebird::IMetadataBuilder> builder(columns->getBuilder(&status));
        for (unsigned i = 0; i < count; ++i) {
            builder->setType(&status, i, SQL_VARYING + 1);
            builder->setLength(&status, i, 32000);
            builder->setCharSet(&status, i, 1); // OCTETS
            builder->setScale(&status, i, 0);
            builder->setSubType(&status, i, 0);
        }
        fb::Ref<Firebird::IMessageMetadata> text(builder->getMetadata(&status));
        std::vector<unsigned char> row(text->getMessageLength(&status));
        fb::Ref<Firebird::IResultSet> cursor(
            statement->openCursor(&status, transaction_.get(), nullptr, nullptr, text.get(), 0));
        std::vector<std::vector<QByteArray>> result;
        while (cursor->fetchNext(&status, row.data()) == Firebird::IStatus::RESULT_OK) {
            std::vector<QByteArray> values;
            for (unsigned i = 0; i < count; ++i) {
                if (*reinterpret_cast<short*>(&row[text->getNullOffset(&status, i)])) {
                    values.push_back("<null>");
                    continue;
                }
                const unsigned char* field = &row[text->getOffset(&status, i)];
                const unsigned short length = *reinterpret_cast<const unsigned short*>(field);
                values.emplace_back(reinterpret_cast<const char*>(field + 2), length);
            }
            result.push_back(std::move(values));
        }
        cursor->close(&status);
        cursor.release();
        return result;
    }

private:
    fb::Ref<Firebird::IAttachment> attachment_;
    fb::Ref<Firebird::ITransaction> transaction_;
};

QByteArray quotedName(const QByteArray& name)
{
    QByteArray doubled = name;
    doubled.replace('"', "\"\"");
    return '"' + doubled + '"';
}

} // namespace

IsqlRun runIsql(const QStringList& arguments, const QString& workingFolder)
{
    QProcess isql;
    if (!workingFolder.isEmpty())
        isql.setWorkingDirectory(workingFolder);
    isql.start(QStringLiteral("/usr/bin/isql-fb"), QStringList{QStringLiteral("-q")} + arguments);
    IsqlRun run;
    run.finished = isql.waitForFinished(300000) && isql.exitStatus() == QProcess::NormalExit;
    run.exitCode = isql.exitCode();
    run.output = isql.readAllStandardOutput();
    run.errors = isql.readAllStandardError();
    return run;
}

IsqlRun runIsqlScript(const QString& scriptFile)
{
    return runIsql({QStringLiteral("-i"), scriptFile}, QFileInfo(scriptFile).absolutePath());
}

QByteArray extractedMetadata(const QString& database)
{
    const IsqlRun run = runIsql({QStringLiteral("-x"), database});
    if (!run.finished || run.exitCode != 0)
        return {};
    QByteArray metadata = run.output;
    metadata.replace(QFile::encodeName(database), "<database>");
    return metadata;
}

std::vector<QByteArray> tableContents(const QString& database)
{
    Reader reader(database);
    std::vector<QByteArray> all;
    const auto tables = reader.rows("select trim(rdb$relation_name) from rdb$relations where rdb$system_flag = 0 "
                                    "and rdb$view_blr is null and coalesce(rdb$relation_type, 0) = 0 order by 1");
    for (const auto& table : tables) {
        const QByteArray& name = table[0];
        const auto columns = reader.rows(
            "select trim(rf.rdb$field_name), coalesce(f.rdb$dimensions, 0) from rdb$relation_fields rf "
            "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '"
            + name + "' order by rf.rdb$field_position");
        // One query per column, in the rows' storage order: no column is cut
        // to fit a message holding them all.
        std::vector<QByteArray> rows;
        for (const auto& column : columns) {
            const bool array = column[1] != "0";
            const QByteArray value = array ? QByteArray("'<array>'")
                                           : "cast(" + quotedName(column[0]) + " as varchar(32000) character set octets)";
            const auto values = reader.rows("select " + value + " from " + quotedName(name) + " order by rdb$db_key");
            rows.resize(std::max(rows.size(), values.size()), name);
            for (std::size_t i = 0; i < values.size(); ++i)
                rows[i] += '|' + values[i][0];
        }
        std::sort(rows.begin(), rows.end());
        all.insert(all.end(), rows.begin(), rows.end());
    }
    for (const auto& generator : reader.rows("select trim(rdb$generator_name) from rdb$generators "
                                             "where rdb$system_flag = 0 order by 1")) {
        const auto value = reader.rows("select gen_id(" + quotedName(generator[0]) + ", 0) from rdb$database");
        all.push_back("generator " + generator[0] + " " + value.at(0).at(0));
    }
    return all;
}

std::vector<QByteArray> queryRows(const QString& database, const QByteArray& sql)
{
    Reader reader(database);
    std::vector<QByteArray> result;
    for (const auto& row : reader.rows(sql)) {
        QByteArray line;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += (i > 0 ? "|" : "") + row[i];
        result.push_back(line);
    }
    return result;
}

QString firebirdExamplesFolder()
{
    return QStringLiteral("/usr/share/doc/firebird3.0-common-doc/examples");
}

} // namespace testing_support
