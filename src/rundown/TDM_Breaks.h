#pragma once

#include <QObject>
#include <QString>

class TDMBanco;

namespace fb {
class DataSource;
class Statement;
class Table;
} // namespace fb

// The data module of the rundown imports: the breaks table and the statements
// that clear a day's breaks, all on the audio database. Creating it opens
// TB_Break; a failure there is shown at once and the first use of the table
// tries again.
class TDM_Breaks : public QObject {
    Q_OBJECT
public:
    // Its components work on the databases and transactions of `banco`, which outlives it.
    explicit TDM_Breaks(TDMBanco& banco, QObject* parent = nullptr);
    ~TDM_Breaks() override;

    // The connection module it works on.
    TDMBanco& banco() const { return banco_; }

    // The next key from the named generator, advanced by one; a value of 0 or
    // less is given back plus one.
    int GeraID(const QString& generator);
    // Opens TB_Break when it failed to open at creation; raises the failure
    // again, so that nothing is touched before the table can take rows.
    void requireBreakTable();

    fb::Table* TB_Break;
    fb::DataSource* DS_Break;
    fb::Statement* Q_DeletaBreak;
    fb::Statement* Q_DeletaData;
    fb::Statement* Q_ID;

private:
    TDMBanco& banco_;
    void DataModuleCreate();
};
