// The rundown's outside input: the date text of DataRoteiro.txt (first line
// of the input) and the lines of a day file (the rest), taken and read the
// way the import takes and reads them.
#include "core/ShortDateFormat.h"
#include "rundown/BreakLine.h"
#include "rundown/DayFileLines.h"
#include "rundown/RundownDay.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    core::ShortDateFormat::set(QStringLiteral("dd/MM/yyyy"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    qsizetype newline = input.indexOf('\n');
    if (newline < 0)
        newline = input.size();
    try {
        const QDate day = rundown::RundownDay::parse(input.left(newline));
        if (!day.isValid())
            __builtin_trap(); // parse either gives a real date or raises
    } catch (const core::DateConversionError&) {
    }
    // Day file lines, taken the way the import takes them.
    for (const QByteArray& text : rundown::dayFileLines(input.mid(newline + 1))) {
        if (text.isEmpty() || text.contains('\r') || text.contains('\n'))
            __builtin_trap();
        const rundown::BreakLine line = rundown::BreakLine::parse(text);
        if (line.key.size() > 5 || !line.duration.startsWith("00:"))
            __builtin_trap();
    }
    return 0;
}
