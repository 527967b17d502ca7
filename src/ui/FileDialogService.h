#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

// What a save dialog asks, for the one who answers it.
struct SaveFileRequest {
    QString caption;
    QString directory;          // start folder, may be empty
    QStringList filters;        // e.g. "PDF (*.pdf)", "HTML (*.htm)"; first one is the default
    QString selectedFilter;     // filter to preselect; empty: the first
};

struct SaveFileAnswer {
    QString fileName;           // empty: the user cancelled
    QString selectedFilter;     // the filter the user left selected
};

// Every file dialog of the program goes through here, so that tests answer it
// without a window.
class FileDialogService {
public:
    static SaveFileAnswer askSaveFileName(QWidget* parent, const SaveFileRequest& request);

    // Tests: answers given in order instead of showing a dialog; every request is recorded.
    // Installing a script starts a new record; once the answers run out, every
    // further request is answered as cancelled.
    static void scriptAnswers(const QList<SaveFileAnswer>& answers);
    static const QList<SaveFileRequest>& recordedRequests();
    // Back to real dialogs; forgets the answers left and the record.
    static void clearScript();
};

} // namespace ui
