#pragma once

#include <QString>
#include <QWidget>

// Hidden window of the FECHAADM task: created, used for one call of
// FinalizaProcesso and destroyed again, never shown.
class TFrmPrioridade : public QWidget
{
    Q_OBJECT

public:
    explicit TFrmPrioridade(QWidget* parent = nullptr);

    // Kills (SIGKILL, without waiting) every running process whose
    // executable matches name, except this program's own process. Processes
    // that cannot be read or killed are passed over; nothing is reported.
    void FinalizaProcesso(const QString& name);
};
