#pragma once

#include "support/TempProgramFolder.h"
#include "support/TestDatabase.h"
#include "ui/ScriptedAnswerer.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class TDMBanco;

namespace housekeeping_testing {

// A program folder with an audio database named in BaseAudio.ini, a scripted
// answerer for the message boxes, and a fixed clock. The connection module
// is created by the test (after it has put rows into the database).
class PurgeFixture : public ::testing::Test {
protected:
    PurgeFixture();
    ~PurgeFixture() override;

    // Rows keyed 1, 2, ... dated as given ("yyyy-MM-dd hh:mm").
    void insertDated(const char* table, const char* keyColumn, const char* dateColumn, const QStringList& dates);
    // Keys of the rows left, ascending.
    QList<int> keysOf(const char* table, const char* keyColumn) const;

    // Creates the connection module on the INI files of the folder.
    TDMBanco* connect();
    // Destroys the connection module as the end of a run does (closing commits).
    void disconnect();

    testing_support::TempProgramFolder folder;
    testing_support::TestDatabase audio;
    ui::ScriptedAnswerer answers;

private:
    std::unique_ptr<TDMBanco> banco_;
};

// A purge window's run: the connection module, the data module and the
// window created in the order the run creates them, and destroyed in the
// order the end of a run does (closing the connection commits what runs).
template <typename DataModule, typename Window>
class PurgeRunFixture : public PurgeFixture {
protected:
    void open()
    {
        TDMBanco* banco = connect();
        dataModule = std::make_unique<DataModule>(*banco);
        window = std::make_unique<Window>(dataModule.get());
    }

    void endRun()
    {
        window.reset();
        dataModule.reset();
        disconnect();
    }

    void TearDown() override { endRun(); }

    std::unique_ptr<DataModule> dataModule;
    std::unique_ptr<Window> window;
};

// Holds a row locked from another attachment: an update that is neither
// committed nor rolled back until the lock goes.
class RowLock {
public:
    RowLock(const QByteArray& location, const QByteArray& updateSql);
    ~RowLock();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace housekeeping_testing
