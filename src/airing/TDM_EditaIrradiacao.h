#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>

class TDM_Irradiacao;

namespace fb {
class DataSource;
class Dataset;
class UpdateSql;
} // namespace fb

// The data module of the airing record editor: every airing row of the
// device name of the search window's current contract row (Q_Busca), in date
// order, written at once with the update statements of Up_Autera. A saved
// row takes its contract, client, audio file, device name and type from that
// contract row and its block from the block list's current row (Q_Break);
// the operator gives the date and the time. Created with its editor window
// and destroyed with it.
class TDM_EditaIrradiacao : public QObject {
    Q_OBJECT
public:
    // What a save refuses before the row is touched.
    enum class Refusal { None, Date, Time };

    TDM_EditaIrradiacao(TDM_Irradiacao* search, QObject* parent = nullptr);
    ~TDM_EditaIrradiacao() override;

    // Handlers, named after their component and event.
    void DataModuleCreate();
    void Q_AlteraAfterInsert();
    void Q_AlteraAfterScroll();
    void Q_AlteraAfterPost();
    void Q_AlteraAfterDelete();

    // Opens the list on the master row's device name.
    void open();
    // The editor closes: an unsaved addition or change is dropped without a
    // question and the date format in force before comes back.
    void close();

    // Fills the row being added or changed (a browsed row starts a change)
    // from the master row, the block list's current row and the day and time
    // given, ready to post. An impossible day (invalid) or time refuses the
    // save and leaves the row as it was.
    Refusal fillRow(const QDate& day, const QString& time);

    static const QStringList selectSql;
    static const QStringList insertSql;
    static const QStringList modifySql;
    static const QStringList deleteSql;
    // Re-reads one row when the query is asked to refresh it.
    static const QStringList refreshSql;

    TDM_Irradiacao* search() const { return search_; }

    fb::Dataset* Q_Altera;
    fb::UpdateSql* Up_Autera;
    fb::DataSource* DS_Autera;

signals:
    // A record change: the date and time of the row that became current
    // (date invalid when the row has none), for the boxes that show them.
    // Not told after a dropped change, whose boxes keep what was typed.
    void recordShown(const QDate& day, const QString& time);

private:
    void restoreDateFormat();

    TDM_Irradiacao* search_;
    QString previousFormat_;
    QChar previousSeparator_;
    bool formatRestored_ = false;
    bool adding_ = false;        // the row being added or changed is a new one
    bool keepBoxesOnce_ = false; // a dropped change keeps the picker and the time box
};
