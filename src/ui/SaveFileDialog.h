#pragma once

#include "ui/FileDialogService.h"

#include <QFileDialog>

namespace ui {

// The real save dialog: asks for a new file name, confirms before replacing an
// existing file, and speaks Portuguese where Qt's translation is installed.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT
public:
    SaveFileDialog(QWidget* parent, const SaveFileRequest& request);

    // What the dialog holds now: the chosen file when it was accepted, else an
    // empty name; the filter left selected either way.
    SaveFileAnswer answer() const;
};

} // namespace ui
