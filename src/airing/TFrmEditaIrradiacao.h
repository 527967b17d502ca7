#pragma once

#include <QDate>
#include <QDialog>

class QCloseEvent;
class QToolButton;
class TDM_EditaIrradiacao;
class TDM_Irradiacao;

namespace ui {
class DataButtonBar;
class DataFieldEdit;
class DataGridView;
class DataLookupList;
class DatePicker;
class MaskedTimeEdit;
} // namespace ui

// The airing record editor: the controls over its data module
// TDM_EditaIrradiacao, which lists every airing row of the device name of the
// search window's current contract row in date order. A button bar adds,
// changes, deletes and saves rows; the operator gives the block, the date and
// the time. Shown modally from "Editar" and destroyed when closed, with its
// data module.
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
    void dbSBtnSaveBeforeAction();
    void dbSBtnDelete9Click();

    TDM_EditaIrradiacao* DM_EditaIrradiacao = nullptr;

    ui::DataButtonBar* toolbar = nullptr;
    QToolButton* dbSBtnNew = nullptr;
    QToolButton* dbSBtnEdit = nullptr;
    QToolButton* dbSBtnCancel = nullptr;
    QToolButton* dbSBtnDelete9 = nullptr;
    QToolButton* dbSBtnSave = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    ui::DataFieldEdit* DBEdit1 = nullptr;
    ui::DataFieldEdit* DBEdit2 = nullptr;
    ui::DataFieldEdit* DBEdit4 = nullptr;
    ui::DataLookupList* LBBreak = nullptr;
    ui::DatePicker* MeData = nullptr;
    ui::MaskedTimeEdit* MeHora = nullptr;
    ui::DataGridView* DBGrid1 = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // The date and time of the row that became current.
    void showRecord(const QDate& day, const QString& time);

    TDM_Irradiacao* search_ = nullptr;
    bool shown_ = false;
};
