#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// A program folder of its own for one test: the in-process program looks
// there, and the real executable can be copied into it and run.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.path() + "/" + relative; }

    void write(const QString& relative, const QByteArray& content) const;
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;
    void makeFolder(const QString& relative) const;

    // BaseAudio.ini / BaseAdm.ini with [BANCO] CAMINHO=location, CR LF ends.
    void writeIni(const QString& name, const QByteArray& location) const;

    struct RunResult {
        int exitCode = -1;
        bool finished = false;
        QByteArray output;
        QByteArray errors;
    };
    // Copies the built executable here, once (its folder is then the
    // program folder), and returns the copy's path.
    QString copyExecutable() const;
    // Runs the copy with the arguments on the offscreen platform.
    RunResult run(const QStringList& arguments, int timeoutMs = 60000) const;

private:
    QTemporaryDir dir_;
};

} // namespace testing_support
