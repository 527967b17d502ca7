#include "housekeeping/TFrmAtualiza.h"

#include "db/ProgramFolder.h"
#include "core/Ansi.h"
#include "ui/Application.h"
#include "ui/MessageService.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>

namespace {

// The update scripts in the order they run; a name is tried only when the
// one before it existed.
const char* const scriptChain[] = {"AtualizaAudio.sql", "AtualizaAudio-A.sql", "AtualizaAudio-B.sql",
                                   "AtualizaAudio-C.sql", "AtualizaAudio-D.sql"};

// A statement of megabytes would make a box nobody can read or close: only
// its beginning is shown.
constexpr qsizetype shownStatementLength = 1000;

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int pixelSize, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

} // namespace

TFrmAtualiza::TFrmAtualiza(QWidget* parent) : ui::TaskWindow(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TFrmAtualiza"));
    setFixedClientSize(301, 75);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setGeometry(0, 0, 301, 75);
    Label1 = makeLabel(Panel1, "Label1", QStringLiteral("Aguarde..."), 20, QRect(4, 10, 293, 28));
    Label2 = makeLabel(Panel1, "Label2", QStringLiteral("Atualizando Sonavex (Locução)"), 13, QRect(4, 44, 293, 20));
    setFocusPolicy(Qt::NoFocus);

    IBScript.setTerminator(";");
    IBScript.setErrorHandler([this](const QString& errorText, const QByteArray& statementText) {
        return IBScriptExecuteError(errorText, statementText);
    });
}

TFrmAtualiza::~TFrmAtualiza() = default;

void TFrmAtualiza::FormActivate()
{
    ui::Application::letPaint();
    try {
        if (!runChain())
            ui::Application::setExitStatus(1);
    } catch (...) {
        // Whatever went wrong, the notice takes no input: the run must end.
        ui::Application::showException(std::current_exception());
        ui::Application::setExitStatus(1);
    }
    closeRunner();
    // The scripts count as run and are deleted whatever the answers were,
    // but a run in which a statement failed is not reported as a success.
    if (IBScript.failureCount() > 0)
        ui::Application::setExitStatus(1);
    ui::Application::terminate();
}

bool TFrmAtualiza::runChain()
{
    if (!QFileInfo::exists(db::ProgramFolder::find(QString::fromLatin1(scriptChain[0])))) {
        ui::MessageService::showMessage(QStringLiteral("Não há atualizações disponíveis!"));
        return true;
    }
    for (const char* name : scriptChain) {
        const QString path = db::ProgramFolder::find(QString::fromLatin1(name));
        if (!QFileInfo::exists(path))
            break;
        IBScript.clear();
        try {
            IBScript.loadFromFile(path);
        } catch (const std::exception& error) {
            // Later scripts may build on this one: none of them runs.
            ui::MessageService::showMessage(QString::fromUtf8(error.what()));
            return false;
        }
        // A zero-length file is left for a later run.
        if (IBScript.script().isEmpty())
            continue;
        IBScript.execute();
        QFile::remove(path); // one that cannot be deleted runs again next time
    }
    return true;
}

void TFrmAtualiza::closeRunner()
{
    // The scripts' work that no COMMIT in them committed becomes permanent here.
    try {
        IBScript.close();
    } catch (...) {
        ui::Application::showException(std::current_exception());
        ui::Application::setExitStatus(1);
    }
}

bool TFrmAtualiza::IBScriptExecuteError(const QString& errorText, const QByteArray& statementText)
{
    QString statement = core::Ansi::decode(statementText.left(shownStatementLength));
    if (statementText.size() > shownStatementLength)
        statement += QStringLiteral(" ...");
    const QString message = QStringLiteral("Houve um erro no comando: ") + statement +
                            QStringLiteral("\r\r") + QStringLiteral("Descrição do Erro: ") + errorText +
                            QStringLiteral("\r\r") + QStringLiteral("Deseja continuar com o processo de atualização?");
    return ui::MessageService::confirm(message);
}
