#pragma once

#include "support/TaskFixture.h"

#include <QDate>

#include <string>
#include <vector>

// The task set-up (program folder, audio and administrative databases, INI
// files, recorded message boxes) for running the rundown windows in this
// process, with the clock back to the real time before and after. Breaks are
// written and read as "yyyy-MM-dd|break|duration" texts ("<null>" for NULL).
class RundownFixture : public testing_support::TaskFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void addBreaks(const std::vector<std::string>& breaks) const;
    // All breaks, sorted.
    std::vector<std::string> breaks() const;
    // BREAK_CODIGO of every row, in key order.
    std::vector<qlonglong> codes() const;

    // The BREAKS run: connection module, data module, window shown; all
    // destroyed again, which commits and closes the connections.
    void runBreaks() const;
    // The BREAKROTEIROAUTOMATICO run, up to the window closing itself.
    void runAutomatic() const;

    static QByteArray dateText(const QDate& date) { return date.toString("dd/MM/yyyy").toLatin1(); }
    static std::string row(const QDate& date, const char* time, const char* duration);
};
