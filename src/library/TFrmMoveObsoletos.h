#pragma once

#include "ui/TaskWindow.h"

#include <QStringList>

class QPushButton;
class QTableView;
class TDM_Obsoletos;

namespace ui {
class DatasetGridModel;
} // namespace ui

// The MOVEROBSOLETOS task. Showing the window reloads the commercials in use
// (TB_DISPOSITIVO) from "txt/Comerciais.txt" as one unit of work: a failure
// leaves the table as it was. "Mover arquivos" moves every entry of the
// audio folders that no row of TB_DISPOSITIVO or TB_VINHETAS names (as the
// tables hold them at that moment) into "Obsoletos" and tells how many moved.
// Closing the window ends the run.
class TFrmMoveObsoletos : public ui::TaskWindow {
    Q_OBJECT
public:
    explicit TFrmMoveObsoletos(TDM_Obsoletos* dataModule, QWidget* parent = nullptr);
    ~TFrmMoveObsoletos() override;

    void FormShow();
    void SBMoveObsoletosClick();
    void SBFecharClick();
    void FormClose();

    // Fills the list with the names of the entries matching the pattern (a
    // full path ending in a mask), dot-names left out, sorted without regard
    // to letter case.
    void ListaArquivos(const QString& pattern, QStringList& list);

    QTableView* DBGridDispositivo;
    QTableView* DBGridVinhetas;
    QPushButton* SBMoveObsoletos;
    QPushButton* SBFechar;

protected:
    void onShow() override { FormShow(); }
    void closeEvent(QCloseEvent* event) override;

private:
    QTableView* makeGrid(const char* name, ui::DatasetGridModel* model);
    QPushButton* makeButton(const char* name, const QString& caption, const QIcon& icon);
    void reloadInUse();

    TDM_Obsoletos* dataModule_;
    ui::DatasetGridModel* dispositivoModel_;
    ui::DatasetGridModel* vinhetasModel_;
};
