#include "fb/script/ScriptCommand.h"

#include "fb/SqlLexer.h"

namespace fb {

namespace {

using Kind = ScriptCommand::Kind;
using Token = SqlLexer::Token;

ScriptCommand make(Kind kind)
{
    ScriptCommand command;
    command.kind = kind;
    return command;
}

ScriptCommand invalid(const QString& error)
{
    ScriptCommand command;
    command.kind = Kind::Invalid;
    command.error = error;
    return command;
}

bool atEnd(SqlLexer& lexer)
{
    return lexer.next().kind == SqlLexer::Kind::End;
}

// isql's display settings: no effect on the database. The number is the
// shortest abbreviation isql takes.
struct DisplaySetting {
    const char* name;
    int minLength;
};
constexpr DisplaySetting kDisplaySettings[] = {
    {"BLOBDISPLAY", 4}, {"COUNT", 5},   {"EXPLAIN", 7},       {"ECHO", 4},     {"HEADING", 7},
    {"LIST", 4},        {"KEEP_TRAN_PARAMS", 9}, {"MAXROWS", 7}, {"PLAN", 4}, {"ROWCOUNT", 8},
    {"STATS", 4},       {"SQLDA_DISPLAY", 13},
    {"TIME", 4},        {"WIDTH", 5},   {"WARNINGS", 7},       {"WNG", 3},
};

// SET AUTODDL, SET BAIL, SET PLANONLY: ON, OFF, or nothing to switch over.
ScriptCommand parseSwitch(SqlLexer& lexer, Kind kind, const char* name)
{
    ScriptCommand command = make(kind);
    const Token value = lexer.next();
    if (value.kind == SqlLexer::Kind::End)
        command.toggle = true;
    else if (lexer.is(value, "ON"))
        command.on = true;
    else if (!lexer.is(value, "OFF"))
        return invalid(QStringLiteral("SET %1 aceita ON ou OFF").arg(QLatin1String(name)));
    if (!command.toggle && !atEnd(lexer))
        return invalid(QStringLiteral("SET %1 aceita ON ou OFF").arg(QLatin1String(name)));
    return command;
}

// CONNECT and CREATE DATABASE: the database, then clauses in any order.
ScriptCommand parseDatabaseClauses(SqlLexer& lexer, Kind kind)
{
    ScriptCommand command;
    command.kind = kind;
    const Token database = lexer.nextValue();
    if (database.kind == SqlLexer::Kind::End)
        return invalid(QStringLiteral("Falta o nome da base de dados"));
    command.database = lexer.text(database);
    command.databaseEnd = database.end;
    for (;;) {
        const Token clause = lexer.next();
        if (clause.kind == SqlLexer::Kind::End)
            return command;
        QByteArray* target = nullptr;
        if (lexer.is(clause, "USER"))
            target = &command.user;
        else if (lexer.is(clause, "PASSWORD"))
            target = &command.password;
        else if (lexer.is(clause, "ROLE"))
            target = &command.role;
        else if (kind == Kind::CreateDatabase) {
            // Page size, character set, files: the client library reads them.
            SqlLexer ahead = lexer;
            if (lexer.is(clause, "SET") && lexer.is(ahead.next(), "NAMES"))
                command.setsNames = true;
            continue;
        }
        else if (!lexer.is(clause, "CACHE"))
            return invalid(QStringLiteral("Cláusula desconhecida no CONNECT: %1")
                               .arg(QString::fromLatin1(lexer.text(clause))));
        const Token value = lexer.nextValue();
        if (value.kind == SqlLexer::Kind::End)
            return invalid(QStringLiteral("Falta um valor no fim do comando"));
        if (!target)
            continue;
        // A role in double quotes keeps its quotes: that is how the database
        // tells a role name whose letter case counts.
        const bool quotedRole = target == &command.role && value.kind == SqlLexer::Kind::Quoted
                                && lexer.raw(value).startsWith('"');
        *target = quotedRole ? lexer.raw(value) : lexer.text(value);
    }
}

ScriptCommand parseSet(SqlLexer& lexer, const QByteArray& statement)
{
    const Token what = lexer.next();
    if (lexer.is(what, "TRANSACTION")) {
        ScriptCommand command = make(Kind::SetTransaction);
        command.value = statement;
        return command;
    }
    if (lexer.is(what, "SQL")) {
        if (!lexer.is(lexer.next(), "DIALECT"))
            return make(Kind::Sql);
        const Token number = lexer.next();
        const QByteArray digits = lexer.text(number);
        if (number.kind != SqlLexer::Kind::Word || (digits != "1" && digits != "2" && digits != "3")
            || !atEnd(lexer))
            return invalid(QStringLiteral("Dialeto SQL inválido: %1").arg(QString::fromLatin1(digits)));
        ScriptCommand command = make(Kind::SetDialect);
        command.dialect = digits.toInt();
        return command;
    }
    if (lexer.abbreviates(what, "AUTODDL", 4))
        return parseSwitch(lexer, Kind::SetAutoDdl, "AUTODDL");
    if (lexer.abbreviates(what, "BAIL", 4))
        return parseSwitch(lexer, Kind::SetBail, "BAIL");
    if (lexer.abbreviates(what, "PLANONLY", 8))
        return parseSwitch(lexer, Kind::SetPlanOnly, "PLANONLY");
    if (lexer.is(what, "BULK_INSERT")) {
        lexer.skipBlanks();
        ScriptCommand command = make(Kind::BulkInsert);
        command.value = statement.mid(lexer.position());
        if (command.value.isEmpty())
            return invalid(QStringLiteral("SET BULK_INSERT sem o comando INSERT"));
        return command;
    }
    if (lexer.is(what, "NAMES")) {
        ScriptCommand command = make(Kind::SetNames);
        const Token value = lexer.nextValue();
        if (value.kind != SqlLexer::Kind::End)
            command.value = lexer.text(value);
        return command;
    }
    if (lexer.is(what, "STATISTICS")) {
        // SET STATISTICS INDEX is a definition for the database; ON and OFF
        // only switch isql's figures.
        const Token value = lexer.next();
        if (value.kind == SqlLexer::Kind::End || lexer.is(value, "ON") || lexer.is(value, "OFF"))
            return make(Kind::Ignored);
        return make(Kind::Sql);
    }
    if (lexer.abbreviates(what, "TERMINATOR", 4))
        return make(Kind::Ignored); // the splitter has applied it already
    for (const DisplaySetting& setting : kDisplaySettings) {
        if (lexer.abbreviates(what, setting.name, setting.minLength))
            return make(Kind::Ignored);
    }
    return make(Kind::Sql);
}

} // namespace

ScriptCommand ScriptCommand::parse(const QByteArray& statement)
{
    SqlLexer lexer(statement);
    const Token first = lexer.next();
    if (first.kind != SqlLexer::Kind::Word)
        return make(Kind::Sql);

    if (lexer.is(first, "CONNECT"))
        return parseDatabaseClauses(lexer, Kind::Connect);

    if (lexer.is(first, "CREATE")) {
        SqlLexer ahead = lexer;
        const Token second = ahead.next();
        if (!lexer.is(second, "DATABASE") && !lexer.is(second, "SCHEMA"))
            return make(Kind::Sql);
        ScriptCommand command = parseDatabaseClauses(ahead, Kind::CreateDatabase);
        command.value = statement;
        return command;
    }

    if (lexer.is(first, "DROP")) {
        SqlLexer ahead = lexer;
        if (lexer.is(ahead.next(), "DATABASE") && atEnd(ahead))
            return make(Kind::DropDatabase);
        return make(Kind::Sql);
    }

    if (lexer.is(first, "COMMIT") || lexer.is(first, "ROLLBACK")) {
        const bool commit = lexer.is(first, "COMMIT");
        ScriptCommand command = make(commit ? Kind::Commit : Kind::Rollback);
        Token token = lexer.next();
        if (lexer.is(token, "WORK"))
            token = lexer.next();
        if (!commit && lexer.is(token, "TO"))
            return make(Kind::Sql); // ROLLBACK TO SAVEPOINT: the database's own
        if (lexer.is(token, "RETAIN")) {
            command.retain = true;
            token = lexer.next();
            if (commit && lexer.is(token, "SNAPSHOT"))
                token = lexer.next();
        }
        if (token.kind != SqlLexer::Kind::End)
            return invalid(QStringLiteral("Comando %1 inválido").arg(commit ? "COMMIT" : "ROLLBACK"));
        return command;
    }

    if (lexer.is(first, "RECONNECT"))
        return atEnd(lexer) ? make(Kind::Reconnect) : invalid(QStringLiteral("RECONNECT não leva argumentos"));

    if (lexer.is(first, "SET"))
        return parseSet(lexer, statement);

    if (lexer.is(first, "INPUT")) {
        const Token file = lexer.nextValue();
        if (file.kind == SqlLexer::Kind::End)
            return invalid(QStringLiteral("INPUT sem o nome do arquivo"));
        ScriptCommand command = make(Kind::Input);
        command.value = lexer.text(file);
        return command;
    }

    if (lexer.is(first, "EXIT") || lexer.is(first, "QUIT")) {
        if (!atEnd(lexer))
            return make(Kind::Sql);
        return make(lexer.is(first, "EXIT") ? Kind::Exit : Kind::Quit);
    }

    if (lexer.is(first, "SHOW") || lexer.is(first, "HELP") || lexer.is(first, "OUTPUT"))
        return make(Kind::Ignored);

    return make(Kind::Sql);
}

} // namespace fb
