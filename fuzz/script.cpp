// The update-script reader: the splitter with SET TERM, the command reader
// and password masking on each statement, the SET BULK_INSERT data lines,
// and the lexer's token walk, driven the way the script runner drives them.
#include "fb/SqlLexer.h"
#include "fb/script/BulkInsertRow.h"
#include "fb/script/ScriptCommand.h"
#include "fb/script/ScriptPassword.h"
#include "fb/script/ScriptSplitter.h"

#include <cstddef>
#include <cstdint>

namespace {

void walkTokens(const QByteArray& text)
{
    fb::SqlLexer lexer(text);
    bool value = false;
    for (;;) {
        const qsizetype before = lexer.position();
        const fb::SqlLexer::Token token = value ? lexer.nextValue() : lexer.next();
        value = !value;
        if (token.kind == fb::SqlLexer::Kind::End)
            break;
        if (token.begin < 0 || token.end > text.size() || token.begin > token.end || lexer.position() <= before)
            __builtin_trap(); // a token outside the text, or no progress
        (void)lexer.text(token);
        (void)lexer.is(token, "CONNECT");
        (void)lexer.abbreviates(token, "AUTODDL", 4);
    }
}

void readBulkRows(fb::ScriptSplitter& splitter, int columns)
{
    const fb::BulkInsertRow::MoreLines more = [&splitter](QByteArray& text) {
        fb::ScriptSplitter::Line next;
        if (!splitter.nextLine(next))
            return false;
        text = next.text;
        return true;
    };
    fb::ScriptSplitter::Line line;
    while (splitter.nextLine(line)) {
        const fb::BulkInsertRow row = fb::BulkInsertRow::read(line.text, columns, more);
        if (row.kind == fb::BulkInsertRow::Kind::End)
            return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray script(reinterpret_cast<const char*>(data), qsizetype(size));
    walkTokens(script);
    (void)fb::SqlLexer::isBlank(script);
    (void)fb::ScriptSplitter::withLfLineEnds(script);

    fb::ScriptSplitter splitter(script);
    fb::ScriptSplitter::Statement statement;
    int statements = 0;
    while (splitter.next(statement) == fb::ScriptSplitter::Piece::Statement) {
        if (++statements > script.size() + 1)
            __builtin_trap(); // more statements than bytes: the splitter is not moving on
        (void)fb::maskPasswords(statement.text);
        walkTokens(statement.text);
        const fb::ScriptCommand command = fb::ScriptCommand::parse(statement.text);
        if (command.kind == fb::ScriptCommand::Kind::BulkInsert)
            readBulkRows(splitter, int(statement.text.size() % 5));
    }
    return 0;
}
