#pragma once

#include "airing/ProofSelection.h"
#include "ui/TaskWindow.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStyleOptionViewItem>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QProgressBar;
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

    QRadioButton* rbIrradiados = nullptr;
    QRadioButton* RBNotIrradiados = nullptr;
    ui::DatePicker* MeDataInicial = nullptr;
    ui::DatePicker* MeDataFinal = nullptr;
    QCheckBox* cbBloco = nullptr;
    QGroupBox* gbBloco = nullptr;
    ui::DataLookupList* LBBreak = nullptr;
    QCheckBox* cbCliente = nullptr;
    QGroupBox* gbCliente = nullptr;
    QGroupBox* RGLocalizar = nullptr;
    QLineEdit* MEBuscarCliente = nullptr;
    QFrame* PContrato = nullptr;
    ui::DataGridView* DBGridClientes = nullptr;
    QFrame* PDispositivo = nullptr;
    ui::DataGridView* DBGridDispositivo = nullptr;
    QToolButton* sbImprimir = nullptr;
    QToolButton* BEditar = nullptr;
    QToolButton* SBArquivo = nullptr;
    QToolButton* SpeedButton3 = nullptr;

protected:
    void onShow() override;

private:
    void buildControls();
    static void drawBlackCell(QStyleOptionViewItem& option, const std::function<void()>& drawDefault);
    // The lists a proof's selection reads in the present mode.
    QList<fb::Dataset*> selectionLists() const;
    bool reading(const QList<fb::Dataset*>& lists) const;
    // Runs the action now, or once the lists it reads hold the rows being read.
    void afterRead(const QList<fb::Dataset*>& lists, std::function<void()> action);
    // A list started or ended being read: busy cursors, the reading line and
    // an action waiting for it.
    void listsChanged();
    // Reads a list for the handler running.
    void read(fb::Dataset* list);

    TDM_Irradiacao* dataModule_ = nullptr;
    QButtonGroup* localizar_ = nullptr;
    QProgressBar* readingLine_ = nullptr;
    QList<fb::Dataset*> waitingLists_;
    std::function<void()> waitingAction_;
    // Which handler's run asked for each list's read, and the last run whose
    // failure was shown.
    QHash<fb::Dataset*, int> batchOf_;
    int batch_ = 0;
    int failedBatch_ = -1;
};
