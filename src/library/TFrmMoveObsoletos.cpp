#include "library/TFrmMoveObsoletos.h"

#include "db/ProgramFolder.h"
#include "db/TDMBanco.h"
#include "fb/Dataset.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"
#include "library/CandidateList.h"
#include "library/CommercialList.h"
#include "library/FolderListing.h"
#include "library/ObsoleteFolder.h"
#include "library/TDM_Obsoletos.h"
#include "core/Ansi.h"
#include "ui/Application.h"
#include "ui/DatasetGridModel.h"
#include "ui/MessageService.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <vector>

namespace {

// The audio folders in the order they are moved, each with the VIN_TIPO whose
// rows protect its files (none: every row of TB_DISPOSITIVO does).
struct AudioFolder {
    const char* name;
    const char* tipo;
};
constexpr AudioFolder audioFolders[] = {
    {"Comerciais", nullptr}, {"Vinhetas", "V"}, {"Trilhas", "S"}, {"Locucoes", "L"}};

QString rowText(fb::Dataset* dataset, const char* field)
{
    return core::Ansi::decode(dataset->fieldByName(QLatin1String(field)).asBytes());
}

} // namespace

TFrmMoveObsoletos::TFrmMoveObsoletos(TDM_Obsoletos* dataModule, QWidget* parent)
    : ui::TaskWindow(parent), dataModule_(dataModule)
{
    setObjectName(QStringLiteral("TFrmMoveObsoletos"));
    setWindowTitle(QStringLiteral("Dispositivos usados"));
    resize(420, 480);

    dispositivoModel_ = new ui::DatasetGridModel(dataModule_->DSQ_Dispositivo, this);
    dispositivoModel_->addColumn(QStringLiteral("DIS_ARQUIVO"), QStringLiteral("Comerciais"), Qt::AlignCenter);
    vinhetasModel_ = new ui::DatasetGridModel(dataModule_->DSQ_Vinhetas, this);
    vinhetasModel_->addColumn(QStringLiteral("VIN_NOME"), QStringLiteral("Vinhetas/Trilhas/Locuções"),
                              Qt::AlignCenter);

    DBGridDispositivo = makeGrid("DBGridDispositivo", dispositivoModel_);
    DBGridVinhetas = makeGrid("DBGridVinhetas", vinhetasModel_);
    SBMoveObsoletos = makeButton("SBMoveObsoletos", QStringLiteral("Mover arquivos"),
                                 style()->standardIcon(QStyle::SP_DialogApplyButton));
    SBFechar = makeButton("SBFechar", QStringLiteral("Fechar"), style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(SBMoveObsoletos, &QPushButton::clicked, this,
            [this] { ui::Application::guard([this] { SBMoveObsoletosClick(); }); });
    connect(SBFechar, &QPushButton::clicked, this, [this] { ui::Application::guard([this] { SBFecharClick(); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SBMoveObsoletos);
    buttons->addWidget(SBFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGridDispositivo);
    layout->addWidget(DBGridVinhetas);
    layout->addLayout(buttons);
}

TFrmMoveObsoletos::~TFrmMoveObsoletos() = default;

QTableView* TFrmMoveObsoletos::makeGrid(const char* name, ui::DatasetGridModel* model)
{
    auto* grid = new QTableView(this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setModel(model);
    // The rows are those of the table as stored; nothing typed here would be written.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    return grid;
}

QPushButton* TFrmMoveObsoletos::makeButton(const char* name, const QString& caption, const QIcon& icon)
{
    auto* button = new QPushButton(icon, caption, this);
    button->setObjectName(QString::fromLatin1(name));
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    return button;
}

void TFrmMoveObsoletos::FormShow()
{
    reloadInUse();
}

void TFrmMoveObsoletos::reloadInUse()
{
    // The whole list is read before anything changes in the table.
    const QList<library::CommercialList::Entry> entries =
        library::CommercialList::read(db::ProgramFolder::find(QStringLiteral("txt/Comerciais.txt")));

    fb::Dataset* dispositivo = dataModule_->Q_Dispositivo;
    fb::Transaction* transaction = dataModule_->banco().Trans_Audio;
    try {
        if (!dispositivo->isOpen())
            dispositivo->open();
        dataModule_->Q_DeletaDispositivo->execute();
        for (const library::CommercialList::Entry& entry : entries) {
            dispositivo->append(); // takes the next GEN_DISPOSITIVO value
            dispositivo->fieldByName(QStringLiteral("DIS_ARQUIVO")).setBytes(entry.arquivo);
            dispositivo->fieldByName(QStringLiteral("DIS_NOME")).setBytes(entry.nome);
            dispositivo->fieldByName(QStringLiteral("DIS_TEMPO")).clear();
            dispositivo->fieldByName(QStringLiteral("DIS_TIPO")).setBytes("C");
            dispositivo->post();
        }
        dispositivo->applyUpdates();
        transaction->commitRetaining();
    } catch (...) {
        // Delete and inserts go back together: the table keeps the rows it had.
        const std::exception_ptr failure = std::current_exception();
        try {
            dispositivo->cancel();
            transaction->rollbackRetaining();
            dispositivo->cancelUpdates(); // shows the table as it stands again
        } catch (...) {
        }
        std::rethrow_exception(failure);
    }
    dispositivo->close();
    dispositivo->open();
}

void TFrmMoveObsoletos::ListaArquivos(const QString& pattern, QStringList& list)
{
    list = library::FolderListing::list(pattern);
}

void TFrmMoveObsoletos::SBMoveObsoletosClick()
{
    std::vector<library::CandidateList> candidates;
    candidates.reserve(std::size(audioFolders));
    auto listFolder = [&](const AudioFolder& folder) {
        const QString path = db::ProgramFolder::find(QString::fromLatin1(folder.name));
        QStringList names;
        ListaArquivos(path + QStringLiteral("/*.*"), names);
        candidates.emplace_back(path, names);
    };

    // Commercials: every row TB_DISPOSITIVO holds now, read again, so that a
    // reload that failed never leaves an empty or stale set to compare with.
    listFolder(audioFolders[0]);
    fb::Dataset* dispositivo = dataModule_->Q_Dispositivo;
    dispositivo->refresh();
    for (dispositivo->first(); !dispositivo->eof(); dispositivo->next())
        candidates[0].takeInUse(rowText(dispositivo, "DIS_ARQUIVO"));

    // Jingles, tracks and voice-overs: rows of TB_VINHETAS by their exact type letter.
    for (size_t i = 1; i < std::size(audioFolders); ++i)
        listFolder(audioFolders[i]);
    fb::Dataset* vinhetas = dataModule_->Q_Vinhetas;
    vinhetas->refresh();
    for (vinhetas->first(); !vinhetas->eof(); vinhetas->next()) {
        const QByteArray tipo = vinhetas->fieldByName(QStringLiteral("VIN_TIPO")).asBytes();
        for (size_t i = 1; i < std::size(audioFolders); ++i)
            if (tipo == audioFolders[i].tipo)
                candidates[i].takeInUse(rowText(vinhetas, "VIN_ARQUIVO"));
    }

    library::ObsoleteFolder obsoletos(db::ProgramFolder::find(QStringLiteral("Obsoletos")));
    int moved = 0;
    for (const library::CandidateList& folder : candidates)
        for (const QString& name : folder.remaining())
            if (obsoletos.receive(folder.folder() + QLatin1Char('/') + name, name))
                ++moved;

    ui::MessageService::showMessage(QString::number(moved) + QStringLiteral(" arquivo(s) movido(s) com sucesso!"));
}

void TFrmMoveObsoletos::SBFecharClick()
{
    close();
}

void TFrmMoveObsoletos::FormClose()
{
    ui::Application::terminate();
}

void TFrmMoveObsoletos::closeEvent(QCloseEvent* event)
{
    ui::TaskWindow::closeEvent(event);
    FormClose();
}
