#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

struct SaveFileRequest {
    QString caption;
    QString directory;
    QStringList filters;
    QString selectedFilter;
};

struct SaveFileAnswer {
    QString fileName; // empty: cancelled
    QString selectedFilter;
};

// Every "save as" question of the program goes through here; tests script the answers.
class FileDialogService {
public:
    static SaveFileAnswer askSaveFileName(QWidget* parent, const SaveFileRequest& request);
    static void scriptAnswers(const QList<SaveFileAnswer>& answers);
    static const QList<SaveFileRequest>& recordedRequests();
    static void clearScript();
};

} // namespace ui
