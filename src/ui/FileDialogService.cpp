#include "ui/FileDialogService.h"

#include <QFileDialog>

namespace ui {
namespace {

struct Script {
    bool active = false;
    QList<SaveFileAnswer> answers;
    QList<SaveFileRequest> requests;
};

Script& script()
{
    static Script instance;
    return instance;
}

} // namespace

SaveFileAnswer FileDialogService::askSaveFileName(QWidget* parent, const SaveFileRequest& request)
{
    Script& s = script();
    if (s.active) {
        s.requests.append(request);
        return s.answers.isEmpty() ? SaveFileAnswer{} : s.answers.takeFirst();
    }
    SaveFileAnswer answer;
    answer.selectedFilter = request.selectedFilter;
    answer.fileName = QFileDialog::getSaveFileName(parent, request.caption, request.directory,
                                                   request.filters.join(QStringLiteral(";;")), &answer.selectedFilter);
    return answer;
}

void FileDialogService::scriptAnswers(const QList<SaveFileAnswer>& answers)
{
    script().active = true;
    script().answers = answers;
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
