#include "ui/SaveFileDialog.h"

namespace ui {

SaveFileDialog::SaveFileDialog(QWidget* parent, const SaveFileRequest& request)
    : QFileDialog(parent, request.caption, request.directory)
{
    setObjectName(QStringLiteral("SaveFileDialog"));
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Qt's own widgets, so that the buttons carry Qt's Portuguese captions
    // ("Salvar", "Cancelar") on every desktop.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!request.filters.isEmpty()) {
        setNameFilters(request.filters);
        selectNameFilter(request.selectedFilter.isEmpty() ? request.filters.first() : request.selectedFilter);
    }
    setWindowModality(Qt::ApplicationModal);
}

SaveFileAnswer SaveFileDialog::answer() const
{
    SaveFileAnswer answer;
    answer.selectedFilter = selectedNameFilter();
    if (result() == QDialog::Accepted && !selectedFiles().isEmpty())
        answer.fileName = selectedFiles().constFirst();
    return answer;
}

} // namespace ui
