#pragma once

#include "report/export/ExportFormats.h"

#include <QDialog>

class QComboBox;
class QRadioButton;

namespace report {

// Where an exported report goes: to a file of one of `formats` (the first,
// PDF, chosen), or to a printer.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportDialog(const std::vector<ExportFormat>& formats, QWidget* parent = nullptr);

    bool toPrinter() const;
    // The chosen format's index in the list the dialog was given.
    int formatIndex() const;

private:
    QRadioButton* fileChoice_;
    QRadioButton* printerChoice_;
    QComboBox* formats_;
};

} // namespace report
