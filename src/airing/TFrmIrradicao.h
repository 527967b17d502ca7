#pragma once

#include "airing/ProofSelection.h"
#include "ui/TaskWindow.h"

#include <QByteArray>
#include <QStyleOptionViewItem>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TDM_Irradiacao;

namespace fb {
class Dataset;
}

namespace ui {
class DataGridView;
class DataLookupList;
class DatePicker;
} // namespace ui

// The airing proof search window of IRRADIACAO: the mode (aired or not
// aired), the period, an optional block and an optional contract or device
// name, from which the proofs are printed or exported and the airing records
// of a device name are edited. It is the run's main window.
class TFrmIrradicao : public ui::TaskWindow {
    Q_OBJECT
public:
    explicit TFrmIrradicao(TDM_Irradiacao* dataModule, QWidget* parent = nullptr);
    ~TFrmIrradicao() override;

    TDM_Irradiacao* dataModule() const { return dataModule_; }
    // What the controls and the current rows of the lists say a proof covers.
    airing::ProofSelection selection() const;

    // Handlers, named after their component and event.
    void FormShow();
    void rbIrradiadosClick();
    void RBNotIrradiadosClick();
    void cbBlocoClick();
    void cbClienteClick();
    void RGLocalizarClick();
    void MEBuscarClienteChange();
    void DBGridClientesDrawColumnCell(QPainter* painter, QStyleOptionViewItem& option, const QModelIndex& index,
                                      const std::function<void()>& drawDefault);
    void DBGridDispositivoDrawColumnCell(QPainter* painter, QStyleOptionViewItem& option, const QModelIndex& index,
                                         const std::function<void()>& drawDefault);
    void BEditarClick();
    void SpeedButton3Click();
    void sbImprimirClick();
    void SBArquivoClick();

    // "Localizar por": 0 "Contrato", 1 "Material".
    int localizarIndex() const;

    QRadioButton* rbIrradiados;
    QRadioButton* RBNotIrradiados;
    ui::DatePicker* MeDataInicial;
    ui::DatePicker* MeDataFinal;
    QCheckBox* cbBloco;
    QGroupBox* gbBloco;
    ui::DataLookupList* LBBreak;
    QCheckBox* cbCliente;
    QGroupBox* gbCliente;
    QGroupBox* RGLocalizar;
    QLineEdit* MEBuscarCliente;
    QFrame* PContrato;
    ui::DataGridView* DBGridClientes;
    QFrame* PDispositivo;
    ui::DataGridView* DBGridDispositivo;
    QToolButton* sbImprimir;
    QToolButton* BEditar;
    QToolButton* SBArquivo;
    QToolButton* SpeedButton3;

    // Statement lines of the searches; the pattern is the parameter PADRAO.
    static const QStringList contractSearchSql;
    static const QStringList deviceSearchSql;

protected:
    void onShow() override;

private:
    void buildControls();
    static void drawBlackCell(QStyleOptionViewItem& option, const std::function<void()>& drawDefault);
    void search(const QString& text);
    static QByteArray currentBytes(fb::Dataset* dataset, const char* field);

    TDM_Irradiacao* dataModule_;
    QButtonGroup* localizar_;
    // The search runs for the newest text only: keystrokes already waiting
    // when a search is due replace its text before it runs.
    bool searching_ = false;
    bool searchWanted_ = false;
};
