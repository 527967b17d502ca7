#pragma once

#include "fb/script/ScriptRunner.h"
#include "ui/TaskWindow.h"

class QFrame;
class QLabel;

// The ATUALIZAAUDIO window: a borderless notice while the update scripts of
// the program folder run, AtualizaAudio.sql and then AtualizaAudio-A.sql to
// -D.sql, each only when the one before it existed. A script that ran is
// deleted. Each script opens its own connection with CONNECT; the work is
// committed when the runner closes at the end of the run. The run ends with
// exit status 1 when any statement of the chain failed.
class TFrmAtualiza : public ui::TaskWindow {
    Q_OBJECT
public:
    explicit TFrmAtualiza(QWidget* parent = nullptr);
    ~TFrmAtualiza() override;

    // Runs the script chain once and ends the run.
    void FormActivate();
    // A failing statement: asks whether to go on with the rest of its script.
    bool IBScriptExecuteError(const QString& errorText, const QByteArray& statementText);

    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    fb::ScriptRunner IBScript;

protected:
    void onFirstActivate() override { FormActivate(); }

private:
    // Returns false when a script could not be read: the chain stops there.
    bool runChain();
    void closeRunner();
};
