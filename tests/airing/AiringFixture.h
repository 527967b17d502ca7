#pragma once

#include "support/TaskFixture.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <memory>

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

    // Connection module, data module and window; the window is shown.
    void openWindow();
    void endRun();

    // Decoded texts of one column of a grid, top to bottom, all rows.
    static QStringList column(ui::DataGridView* grid, int column);
    static QStringList lookupEntries(QWidget* lookupList);

    std::unique_ptr<TDMBanco> banco;
    std::unique_ptr<TDM_Irradiacao> dataModule;
    std::unique_ptr<TFrmIrradicao> window;
};

QByteArray ansi(const char* utf8);

} // namespace airing_testing
