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
// Lines end in CR LF (or LF alone); the import stops at the first empty line,
// at a line starting with Ctrl-Z, or at the end of the file. Lines whose
// break time is less than the boundary, compared byte by byte, are skipped.
class BreakLineImport {
public:
    explicit BreakLineImport(TDM_Breaks* dataModule) : dataModule_(dataModule) {}

    void setBoundary(const std::optional<QByteArray>& boundary) { boundary_ = boundary; }
    // Called between lines, e.g. to let an animation move.
    void setBetweenLines(std::function<void()> hook) { betweenLines_ = std::move(hook); }

    // Imports the file for the day; returns the number of rows added. A file
    // that cannot be opened or read raises an error; rows posted before it stay
    // in the transaction.
    int run(const QString& dayFile, const QDate& day);

private:
    void addRow(const BreakLine& parsed, const QDateTime& day);

    TDM_Breaks* dataModule_;
    std::optional<QByteArray> boundary_;
    std::function<void()> betweenLines_;
};

} // namespace rundown
