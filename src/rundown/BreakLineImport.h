#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class TDM_Breaks;

namespace rundown {

struct BreakLine;

// Reads a day file into new TB_BREAK rows of one day, each keyed from
// GEN_BREAK and posted at once in the audio database's running transaction.
// CR LF, LF and a lone CR each end a line; the import stops at the first
// empty line, at a line starting with Ctrl-Z, or at the end of the file.
// Lines whose break time is less than the boundary, compared byte by byte,
// are skipped.
class BreakLineImport {
public:
    explicit BreakLineImport(TDM_Breaks* dataModule) : dataModule_(dataModule) {}

    // The whole day file, read before anything in the database is touched.
    // Only a regular file is read; anything else, or a file that cannot be
    // read, raises core::FileFailure naming it and giving the reason.
    static QByteArray readDayFile(const QString& dayFile);

    void setBoundary(const std::optional<QByteArray>& boundary) { boundary_ = boundary; }
    // Called between lines, e.g. to let an animation move.
    void setBetweenLines(std::function<void()> hook) { betweenLines_ = std::move(hook); }

    // Imports the day file's content for the day; returns the number of rows
    // added. Rows posted before a failure stay in the transaction.
    int run(const QByteArray& content, const QDate& day);

private:
    void addRow(const BreakLine& parsed, const QDateTime& day);

    TDM_Breaks* dataModule_;
    std::optional<QByteArray> boundary_;
    std::function<void()> betweenLines_;
};

} // namespace rundown
