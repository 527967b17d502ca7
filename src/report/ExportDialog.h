#pragma once

#include <QDialog>

class QComboBox;
class QRadioButton;

namespace report {

// Where an exported report goes: to a file of one of the offered formats
// (PDF first and chosen), or to a printer.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportDialog(QWidget* parent = nullptr);

    bool toPrinter() const;
    int formatIndex() const;

private:
    QRadioButton* fileChoice_;
    QRadioButton* printerChoice_;
    QComboBox* formats_;
};

} // namespace report
