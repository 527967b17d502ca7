#include "support/ExportReaders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace export_test {

ProgramRun runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForStarted(30000)) {
        run.errors = program + QStringLiteral(" did not start");
        return run;
    }
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.errors = program + QStringLiteral(" did not finish");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString csvTarget()
{
    return QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1");
}

QString textTarget()
{
    return QStringLiteral("txt:Text (encoded):UTF8");
}

QStringList convertWithLibreOffice(const QStringList& files, const QString& target, const QString& outputFolder,
                                   const QString& inputFilter)
{
    QTemporaryDir profile;
    QStringList arguments{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                          QStringLiteral("--headless"),
                          QStringLiteral("--norestore"),
                          QStringLiteral("--convert-to"),
                          target,
                          QStringLiteral("--outdir"),
                          outputFolder};
    if (!inputFilter.isEmpty())
        arguments << QStringLiteral("--infilter=") + inputFilter;
    arguments += files;
    runProgram(QStringLiteral("soffice"), arguments);
    const QString extension = target.section(QLatin1Char(':'), 0, 0);
    QStringList texts;
    for (const QString& file : files) {
        QFile converted(outputFolder + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QLatin1Char('.') +
                        extension);
        texts << (converted.open(QIODevice::ReadOnly) ? QString::fromUtf8(converted.readAll()) : QString());
    }
    return texts;
}

std::vector<QStringList> parseCsv(const QString& csv)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < csv.size() && csv.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty()) {
        row << field;
        rows.push_back(row);
    }
    return rows;
}

ProgramRun runPython(const QString& script, const QStringList& arguments)
{
    return runProgram(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
}

} // namespace export_test
