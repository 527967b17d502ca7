#pragma once

#include "support/TempProgramFolder.h"
#include "support/TestDatabase.h"
#include "ui/ScriptedAnswerer.h"

#include <QDate>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A program folder with audio and administrative databases and their INI
// files, for running the rundown windows in this process. Breaks are written
// and read as "yyyy-MM-dd|break|duration" texts ("<null>" for NULL).
class RundownFixture : public ::testing::Test {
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

    testing_support::TempProgramFolder folder;
    std::unique_ptr<testing_support::TestDatabase> audio;
    std::unique_ptr<testing_support::TestDatabase> adm;
    std::unique_ptr<ui::ScriptedAnswerer> answers;
};
