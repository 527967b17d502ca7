#include "rundown/BreakLineImport.h"

#include "core/FileFailure.h"
#include "core/RegularFile.h"
#include "fb/Table.h"
#include "rundown/BreakLine.h"
#include "rundown/DayFileLines.h"
#include "rundown/TDM_Breaks.h"

#include <QDateTime>

namespace rundown {

QByteArray BreakLineImport::readDayFile(const QString& dayFile)
{
    QByteArray content;
    const QString reason = core::RegularFile::read(dayFile, content);
    if (!reason.isEmpty())
        throw core::FileFailure::reading(dayFile, reason);
    return content;
}

int BreakLineImport::run(const QByteArray& content, const QDate& day)
{
    const QDateTime dayStart(day, QTime(0, 0));
    int added = 0;
    for (const QByteArray& line : dayFileLines(content)) {
        const BreakLine parsed = BreakLine::parse(line);
        if (!boundary_ || !(parsed.key < *boundary_)) {
            addRow(parsed, dayStart);
            ++added;
        }
        if (betweenLines_)
            betweenLines_();
    }
    return added;
}

void BreakLineImport::addRow(const BreakLine& parsed, const QDateTime& day)
{
    fb::Table* table = dataModule_->TB_Break;
    dataModule_->requireBreakTable();
    table->append();
    try {
        table->fieldByName(QStringLiteral("BREAK_CODIGO")).setValue(dataModule_->GeraID(QStringLiteral("GEN_BREAK")));
        table->fieldByName(QStringLiteral("BREAK_BREAK")).setBytes(parsed.key);
        table->fieldByName(QStringLiteral("BREAK_DURACAO")).setBytes(parsed.duration);
        table->fieldByName(QStringLiteral("BREAK_DATA")).setValue(day);
        table->post();
    } catch (...) {
        // The row that could not be written is dropped; its key stays taken.
        table->cancel();
        throw;
    }
}

} // namespace rundown
