#include "rundown/BreakLineImport.h"

#include "core/FileFailure.h"
#include "fb/Table.h"
#include "rundown/BreakLine.h"
#include "rundown/TDM_Breaks.h"

#include <QDateTime>
#include <QFile>

namespace rundown {

namespace {

constexpr char ctrlZ = 26;

[[noreturn]] void failRead(const QFile& file)
{
    throw core::FileFailure::reading(file.fileName(), file.errorString());
}

} // namespace

int BreakLineImport::run(const QString& dayFile, const QDate& day)
{
    QFile file(dayFile);
    if (!file.open(QIODevice::ReadOnly))
        failRead(file);
    const QDateTime dayStart(day, QTime(0, 0));
    int added = 0;
    for (;;) {
        // A line comes with its line end; nothing at all is the end of the file.
        QByteArray line = file.readLine();
        if (file.error() != QFileDevice::NoError)
            failRead(file);
        if (line.isEmpty())
            break;
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(ctrlZ))
            break;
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
