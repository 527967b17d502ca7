#include "reportui/ExportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace report {

ExportDialog::ExportDialog(const std::vector<ExportFormat>& formats, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(QStringLiteral("Gerar Arquivo"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* target = new QGroupBox(QStringLiteral("Destino"), this);
    auto* targetLayout = new QVBoxLayout(target);
    fileChoice_ = new QRadioButton(QStringLiteral("&Arquivo"), target);
    fileChoice_->setObjectName(QStringLiteral("fileChoice"));
    fileChoice_->setChecked(true);
    auto* typeRow = new QFormLayout;
    formats_ = new QComboBox(target);
    formats_->setObjectName(QStringLiteral("formatBox"));
    for (const ExportFormat& format : formats)
        formats_->addItem(format.filter);
    typeRow->addRow(QStringLiteral("&Tipo:"), formats_);
    printerChoice_ = new QRadioButton(QStringLiteral("&Impressora"), target);
    printerChoice_->setObjectName(QStringLiteral("printerChoice"));
    targetLayout->addWidget(fileChoice_);
    targetLayout->addLayout(typeRow);
    targetLayout->addWidget(printerChoice_);
    layout->addWidget(target);
    connect(fileChoice_, &QRadioButton::toggled, formats_, &QComboBox::setEnabled);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool ExportDialog::toPrinter() const
{
    return printerChoice_->isChecked();
}

int ExportDialog::formatIndex() const
{
    return formats_->currentIndex();
}

} // namespace report
