#include "ui/FileDialogService.h"

#include "ui/SaveFileDialog.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>

namespace ui {

namespace {

struct Script {
    bool installed = false;
    QList<SaveFileAnswer> answers;
    QList<SaveFileRequest> requests;
};

Script& script()
{
    static Script current;
    return current;
}

} // namespace

SaveFileAnswer FileDialogService::askSaveFileName(QWidget* parent, const SaveFileRequest& request)
{
    Script& scripted = script();
    if (scripted.installed) {
        scripted.requests.append(request);
        return scripted.answers.isEmpty() ? SaveFileAnswer{} : scripted.answers.takeFirst();
    }
    // Without a screen nobody could pick a file: the request is written to the
    // error output and taken as cancelled.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "[%s] sem resposta: cancelado\n", qPrintable(request.caption));
        return SaveFileAnswer{};
    }
    SaveFileDialog dialog(parent ? parent : QApplication::activeWindow(), request);
    dialog.exec();
    return dialog.answer();
}

void FileDialogService::scriptAnswers(const QList<SaveFileAnswer>& answers)
{
    Script& scripted = script();
    scripted.installed = true;
    scripted.answers = answers;
    scripted.requests.clear();
}

const QList<SaveFileRequest>& FileDialogService::recordedRequests()
{
    return script().requests;
}

void FileDialogService::clearScript()
{
    script() = Script{};
}

} // namespace ui
