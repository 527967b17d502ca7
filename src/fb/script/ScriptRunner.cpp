#include "fb/script/ScriptRunner.h"

#include "core/RegularFile.h"
#include "fb/script/BulkInsertRow.h"
#include "fb/script/ScriptCommand.h"
#include "fb/script/ScriptPassword.h"
#include "fb/script/ScriptSplitter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fb {

namespace {

// Only a regular file is a script: a device would be read without end and a
// FIFO would be waited on.
QByteArray readScriptFile(const QString& path)
{
    QByteArray bytes;
    const QString reason = core::RegularFile::read(path, bytes);
    if (!reason.isEmpty())
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(path, reason));
    return bytes;
}

} // namespace

ScriptRunner::ScriptRunner() = default;

ScriptRunner::~ScriptRunner() = default; // the session closes itself

void ScriptRunner::clear()
{
    script_.clear();
    scriptFile_.clear();
}

void ScriptRunner::loadFromFile(const QString& path)
{
    clear();
    script_ = readScriptFile(path);
    scriptFile_ = path;
}

void ScriptRunner::setScript(const QByteArray& text)
{
    script_ = text;
    scriptFile_.clear();
}

void ScriptRunner::setTerminator(const QByteArray& terminator)
{
    if (!terminator.isEmpty())
        terminator_ = terminator;
}

void ScriptRunner::close()
{
    session_.close();
}

void ScriptRunner::execute()
{
    stopped_ = false;
    runText(script_, scriptFile_, 0, nullptr);
    currentFile_ = scriptFile_;
    currentLine_ = 0;
}

void ScriptRunner::report(const QString& errorText, const QByteArray& statement)
{
    ++failures_;
    // SET BAIL ON: stop as if the handler said no, without asking it.
    const bool goOn = !bail_ && errorHandler_ && errorHandler_(errorText, maskPasswords(statement));
    if (!goOn)
        stopped_ = true;
}

void ScriptRunner::runText(const QByteArray& text, const QString& file, int depth, ScriptSplitter* parent)
{
    // Each script starts with the runner's terminator; an INPUT file starts
    // with the one in force where it is named, and a SET TERM inside it holds
    // on after it, as in isql.
    ScriptSplitter splitter(text, parent ? parent->terminator() : terminator_);
    ScriptSplitter::Statement statement;
    while (!stopped_) {
        const ScriptSplitter::Piece piece = splitter.next(statement);
        currentFile_ = file;
        currentLine_ = statement.line;
        if (piece == ScriptSplitter::Piece::Statement) {
            if (statementHook_)
                statementHook_();
            runStatement(statement.text, depth, splitter);
            continue;
        }
        if (piece == ScriptSplitter::Piece::UnterminatedString)
            report(QStringLiteral("Texto entre aspas não fechado no fim do script"), statement.text);
        else if (piece == ScriptSplitter::Piece::MissingTerminator)
            report(QStringLiteral("Comando sem o terminador \"%1\" no fim do script")
                       .arg(QString::fromLatin1(splitter.terminator())),
                   statement.text);
        // End, or an unclosed comment: the text is done without a word.
        break;
    }
    if (parent)
        parent->setTerminator(splitter.terminator());
}

void ScriptRunner::runInput(const QByteArray& name, int depth, ScriptSplitter& splitter)
{
    QString path = QFile::decodeName(name);
    if (QFileInfo(path).isRelative()) {
        const QDir base = currentFile_.isEmpty() ? QDir::current() : QFileInfo(currentFile_).absoluteDir();
        path = base.filePath(path);
    }
    if (depth + 1 > kMaxInputDepth)
        throw Error(QStringLiteral("INPUT aninhado em mais de %1 níveis: \"%2\"").arg(kMaxInputDepth).arg(path));
    const QByteArray text = readScriptFile(path);
    const QString outerFile = currentFile_;
    runText(text, path, depth + 1, &splitter);
    currentFile_ = outerFile;
}

QByteArray ScriptRunner::createDatabaseText(const ScriptCommand& command) const
{
    const QByteArray& charset = session_.charset();
    if (charset.isEmpty() || command.setsNames)
        return command.value;
    // The client library reads SET NAMES among the clauses that follow the
    // database name and opens the new database with that character set.
    QByteArray quoted = charset;
    quoted.replace('\'', "''");
    return command.value.left(command.databaseEnd) + " SET NAMES '" + quoted + "'"
           + command.value.mid(command.databaseEnd);
}

void ScriptRunner::runBulkInsert(const QByteArray& statement, ScriptSplitter& splitter)
{
    // The data lines belong to this command even when the statement cannot
    // be prepared: they are read (and dropped) so that they never run as SQL.
    Ref<Firebird::IStatement> prepared;
    int columns = 0;
    try {
        prepared = session_.prepareForRows(statement);
        Status status;
        Ref<Firebird::IMessageMetadata> input(prepared->getInputMetadata(&status));
        columns = int(input->getCount(&status));
    } catch (const Error& error) {
        report(error.text(), statement);
    }

    ScriptSplitter::Line line;
    const BulkInsertRow::MoreLines more = [&splitter](QByteArray& text) {
        ScriptSplitter::Line next;
        if (!splitter.nextLine(next))
            return false;
        text = next.text;
        return true;
    };
    while (!stopped_ && splitter.nextLine(line)) {
        currentLine_ = line.line;
        const BulkInsertRow row = BulkInsertRow::read(line.text, columns, more);
        try {
            switch (row.kind) {
            case BulkInsertRow::Kind::Skip:
                continue;
            case BulkInsertRow::Kind::End:
                return;
            case BulkInsertRow::Kind::Commit:
                if (!session_.planOnly())
                    session_.commit(false);
                continue;
            case BulkInsertRow::Kind::Malformed:
                throw Error(row.error);
            case BulkInsertRow::Kind::Row:
                if (prepared) {
                    if (statementHook_)
                        statementHook_();
                    session_.executeRow(prepared.get(), row.values);
                }
                continue;
            }
        } catch (const Error& error) {
            report(error.text(), row.text);
        }
    }
}

void ScriptRunner::runStatement(const QByteArray& statement, int depth, ScriptSplitter& splitter)
{
    using Kind = ScriptCommand::Kind;
    const ScriptCommand command = ScriptCommand::parse(statement);
    // Under SET PLANONLY the statements isql hands to the database are only
    // prepared; that includes COMMIT, ROLLBACK and SET TRANSACTION.
    const bool planOnly = session_.planOnly();
    try {
        switch (command.kind) {
        case Kind::Sql:
            session_.execute(statement);
            break;
        case Kind::Connect:
        case Kind::CreateDatabase: {
            ConnectParams params;
            params.user = command.user; // none: the client library's ISC_USER
            params.password = command.password;
            params.role = command.role;
            params.charset = session_.charset();
            if (command.kind == Kind::Connect)
                session_.connect(command.database, params);
            else
                session_.createDatabase(createDatabaseText(command), command.database, params);
            break;
        }
        case Kind::DropDatabase:
            session_.dropDatabase();
            break;
        case Kind::Commit:
            if (!planOnly)
                session_.commit(command.retain);
            break;
        case Kind::Rollback:
            if (!planOnly)
                session_.rollback(command.retain);
            break;
        case Kind::Reconnect:
            session_.reconnect();
            break;
        case Kind::SetTransaction:
            if (!planOnly)
                session_.setTransaction(command.value);
            break;
        case Kind::SetDialect:
            session_.setDialect(command.dialect);
            break;
        case Kind::SetAutoDdl:
            session_.setAutoDdl(command.toggle ? !session_.autoDdl() : command.on);
            break;
        case Kind::SetNames:
            session_.setCharset(command.value);
            break;
        case Kind::SetBail:
            bail_ = command.toggle ? !bail_ : command.on;
            break;
        case Kind::SetPlanOnly:
            session_.setPlanOnly(command.toggle ? !planOnly : command.on);
            break;
        case Kind::BulkInsert:
            runBulkInsert(command.value, splitter);
            break;
        case Kind::Input:
            runInput(command.value, depth, splitter);
            break;
        case Kind::Exit:
        case Kind::Quit:
            // isql ends the whole run here, committing (EXIT) or rolling back (QUIT).
            stopped_ = true;
            if (session_.connected()) {
                if (command.kind == Kind::Exit)
                    session_.commit(false);
                else
                    session_.rollback(false);
            }
            break;
        case Kind::Ignored:
            break;
        case Kind::Invalid:
            throw Error(command.error);
        }
    } catch (const Error& error) {
        report(error.text(), statement);
    }
}

} // namespace fb
