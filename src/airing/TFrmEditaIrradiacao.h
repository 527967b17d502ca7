#pragma once

#include <QDialog>
#include <QStringList>

class QCloseEvent;
class QToolButton;
class TDM_Irradiacao;

namespace fb {
class DataSource;
class Dataset;
class UpdateSql;
} // namespace fb

namespace ui {
class DataButtonBar;
class DataFieldEdit;
class DataGridView;
class DataLookupList;
class DatePicker;
class MaskedTimeEdit;
} // namespace ui

// The airing record editor: every airing row of the device name of the
// search window's current contract row (Q_Busca), in date order, with a
// button bar to add, change, delete and save rows. A saved row takes its
// contract, client, audio file, device name and type from that contract
// row; the operator gives the block, the date and the time. Shown modally
// from "Editar" and destroyed when closed.
class TFrmEditaIrradiacao : public QDialog {
    Q_OBJECT
public:
    explicit TFrmEditaIrradiacao(TDM_Irradiacao* dataModule, QWidget* parent = nullptr);
    ~TFrmEditaIrradiacao() override;

    // Handlers, named after their component and event.
    void FormCreate();
    void FormShow();
    void FormClose();
    void BFecharClick();
    void Q_AlteraAfterInsert();
    void Q_AlteraAfterScroll();
    void Q_AlteraAfterPost();
    void Q_AlteraAfterDelete();
    void dbSBtnSaveBeforeAction();
    void dbSBtnDelete9Click();

    static const QStringList selectSql;
    static const QStringList insertSql;
    static const QStringList modifySql;
    static const QStringList deleteSql;
    // Re-reads one row when the query is asked to refresh it.
    static const QStringList refreshSql;

    fb::Dataset* Q_Altera;
    fb::UpdateSql* Up_Autera;
    fb::DataSource* DS_Autera;

    ui::DataButtonBar* toolbar;
    QToolButton* dbSBtnNew;
    QToolButton* dbSBtnEdit;
    QToolButton* dbSBtnCancel;
    QToolButton* dbSBtnDelete9;
    QToolButton* dbSBtnSave;
    QToolButton* SpeedButton1;
    ui::DataFieldEdit* DBEdit1;
    ui::DataFieldEdit* DBEdit2;
    ui::DataFieldEdit* DBEdit4;
    ui::DataLookupList* LBBreak;
    ui::DatePicker* MeData;
    ui::MaskedTimeEdit* MeHora;
    ui::DataGridView* DBGrid1;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildQuery();
    void buildControls();
    void restoreDateFormat();

    TDM_Irradiacao* dataModule_;
    QString previousFormat_;
    QChar previousSeparator_;
    bool formatRestored_ = false;
    bool shown_ = false;
    bool adding_ = false;          // the row being added or changed is a new one
    bool keepBoxesOnce_ = false;   // a dropped change keeps the picker and the time box
};
