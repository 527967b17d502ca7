#pragma once

// The third-party programs the export tests read files back with:
// LibreOffice headless, Python's xlrd and openpyxl, xmllint.

#include <QString>
#include <QStringList>

#include <vector>

namespace export_test {

struct ProgramRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs a program to its end (at most two minutes).
ProgramRun runProgram(const QString& program, const QStringList& arguments);

// Converts files with LibreOffice headless into `outputFolder`, all in one
// run, with a private user profile. `target` is a --convert-to argument.
// `inputFilter`, when given, names LibreOffice's import filter and its
// options (the character set of the DOS worksheets). Returns the converted
// files' texts, in the order of `files` (empty where no file came out).
QStringList convertWithLibreOffice(const QStringList& files, const QString& target, const QString& outputFolder,
                                   const QString& inputFilter = {});

// LibreOffice's CSV export (UTF-8, comma, double quotes) of a spreadsheet.
QString csvTarget();
// LibreOffice's plain-text export (UTF-8) of a text document.
QString textTarget();

// The fields of a CSV text, row by row.
std::vector<QStringList> parseCsv(const QString& csv);

// Runs a Python 3 script of Debian's interpreter (where python3-xlrd and
// python3-openpyxl live) with arguments.
ProgramRun runPython(const QString& script, const QStringList& arguments);

} // namespace export_test
