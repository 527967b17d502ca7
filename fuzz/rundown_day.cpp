// The rundown's outside input: the date text of DataRoteiro.txt (first line
// of the input) and the lines of a day file (the rest), each line read the
// way the import reads it.
#include "core/ShortDateFormat.h"
#include "rundown/BreakLine.h"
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
    // Day file lines: CR, LF or CR LF end a line.
    const QByteArray dayFile = input.mid(newline + 1);
    qsizetype at = 0;
    while (at < dayFile.size()) {
        qsizetype end = at;
        while (end < dayFile.size() && dayFile[end] != '\r' && dayFile[end] != '\n')
            ++end;
        const rundown::BreakLine line = rundown::BreakLine::parse(dayFile.mid(at, end - at));
        if (line.key.size() > 5 || !line.duration.startsWith("00:"))
            __builtin_trap();
        if (end < dayFile.size() && dayFile[end] == '\r')
            ++end;
        if (end < dayFile.size() && dayFile[end] == '\n')
            ++end;
        at = end == at ? at + 1 : end;
    }
    return 0;
}
