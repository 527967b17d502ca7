#pragma once

#include "support/TaskFixture.h"

#include <QByteArray>
#include <atomic>
#include <QList>
#include <QStringList>
#include <memory>
#include <thread>

class TDMBanco;
class TDM_Irradiacao;
class TFrmIrradicao;
class QWidget;

namespace ui {
class DataGridView;
}

namespace airing_testing {

// One airing of the small log the tests work on; texts in the stations' code page.
struct Airing {
    int code;
    const char* contract; // nullptr: NULL
    const char* client;
    const char* block;
    const char* file;
    const char* device;
    const char* date; // yyyy-MM-dd
    const char* time;
};

// A run of IRRADIACAO in this process: the program folder with both
// databases, a small airing log and schedule, and the connection module,
// the data module and the search window created in the order the run
// creates them.
class AiringFixture : public testing_support::TaskFixture {
public:
    void SetUp() override;
    void TearDown() override;

    static const QList<Airing>& log();
    void addAiring(const Airing& airing) const;
    void addSchedule(int code, const char* contract, const char* client, const char* block) const;

    // Connection module, data module and window; the window is shown and
    // its three lists are read.
    void openWindow();
    // The same, without waiting for the lists.
    void showWindow();
    void endRun();
    // Lets the event loop run until no list of the data module is being read.
    void waitForLists() const;

    // Holds every list that reads the client or the device name until
    // releaseLists(): those columns become computed by a function that waits
    // for a row of another table, which the test's own connection commits.
    // A safety opener releases them after `safetyMs` in any case, so a run
    // that waits on the screen's thread still ends.
    void holdLists(int safetyMs = 20000);
    // The columns made to wait, with nothing in this process to release them.
    void makeListsWait() const;
    void releaseLists() const;

    // Decoded texts of one column of a grid, top to bottom, all rows.
    static QStringList column(ui::DataGridView* grid, int column);
    static QStringList lookupEntries(QWidget* lookupList);

    std::unique_ptr<TDMBanco> banco;
    std::unique_ptr<TDM_Irradiacao> dataModule;
    std::unique_ptr<TFrmIrradicao> window;

private:
    std::thread safetyOpener_;
    std::shared_ptr<std::atomic<bool>> released_;
};

QByteArray ansi(const char* utf8);

} // namespace airing_testing
