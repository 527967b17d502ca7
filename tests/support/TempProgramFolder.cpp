#include "support/TempProgramFolder.h"

#include "db/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace testing_support {

TempProgramFolder::TempProgramFolder()
{
    db::ProgramFolder::setOverride(dir_.path());
}

TempProgramFolder::~TempProgramFolder()
{
    db::ProgramFolder::setOverride(QString());
}

void TempProgramFolder::write(const QString& relative, const QByteArray& content) const
{
    QFileInfo info(file(relative));
    QDir().mkpath(info.absolutePath());
    QFile out(info.absoluteFilePath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + info.absoluteFilePath().toStdString());
    out.write(content);
}

QByteArray TempProgramFolder::read(const QString& relative) const
{
    QFile in(file(relative));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

bool TempProgramFolder::exists(const QString& relative) const
{
    return QFileInfo::exists(file(relative));
}

void TempProgramFolder::makeFolder(const QString& relative) const
{
    QDir().mkpath(file(relative));
}

void TempProgramFolder::writeIni(const QString& name, const QByteArray& location) const
{
    write(name, "[BANCO]\r\nCAMINHO=" + location + "\r\n");
}

QString TempProgramFolder::copyExecutable() const
{
    const QString copy = file("sonavex-util");
    if (!QFileInfo::exists(copy)) {
        QFile::copy(QStringLiteral(SONAVEX_EXE), copy);
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
    }
    return copy;
}

TempProgramFolder::RunResult TempProgramFolder::run(const QStringList& arguments, int timeoutMs) const
{
    const QString copy = copyExecutable();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(path());
    process.start(copy, arguments);
    RunResult result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished)
        process.kill(), process.waitForFinished();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

} // namespace testing_support
