#include "ui/Application.h"

#include "core/ExitStatus.h"
#include "ui/Abort.h"
#include "ui/MessageService.h"

#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

namespace ui {

namespace {
bool terminateRequested = false;
} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The run's exit status and a request to terminate are left as they are:
    // a run that started with the core application only keeps what happened
    // before its first box.
    nameApplication();
    setQuitOnLastWindowClosed(true);
    loadTranslations();
}

Application::~Application() = default;

void Application::nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Sonavex"));
}

Application* Application::instance()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::loadTranslations()
{
    // Standard buttons read "Sim", "Não", "OK".
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showException(std::current_exception());
        return false;
    }
}

void Application::showException(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Abort&) {
        // A silent stop: the user already knows.
    } catch (const std::exception& error) {
        MessageService::showError(QString::fromUtf8(error.what()));
    } catch (...) {
        MessageService::showError(QStringLiteral("Erro desconhecido"));
    }
}

bool Application::guard(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        showException(std::current_exception());
        return false;
    }
}

void Application::terminate()
{
    terminateRequested = true;
    QCoreApplication::exit(0);
}

bool Application::terminated()
{
    return terminateRequested;
}

void Application::clearTerminate()
{
    terminateRequested = false;
    core::ExitStatus::reset();
}

void Application::setExitStatus(int status)
{
    core::ExitStatus::set(status);
}

int Application::exitStatus()
{
    return core::ExitStatus::current();
}

int Application::run(QWidget* mainWindow)
{
    if (!mainWindow || terminateRequested)
        return 0;
    mainWindow->show();
    if (terminateRequested)
        return 0;
    return exec();
}

void Application::letPaint()
{
    static QElapsedTimer sinceLast;
    if (sinceLast.isValid() && sinceLast.elapsed() < 30)
        return;
    sinceLast.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace ui
