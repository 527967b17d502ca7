#pragma once

#include "report/PageModel.h"

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace report {

class StagedFiles;

// A file format the laid-out report can be written in. Every device writes
// the same pages of a report::Document; nothing format-specific lives in the
// layout.
//
// Failures throw report::ExportError, whose text names the file and the
// system's reason. Files appear only when complete: each is written under a
// temporary name in its target folder and renamed at the end; a format of
// one file per page renames all of them at the end and removes every
// temporary when any page fails.
class ExportDevice {
public:
    virtual ~ExportDevice() = default;

    // The format's name as offered to the user ("Excel 97-2003").
    virtual QString formatName() const = 0;
    // The extension given to a name typed without one, without the dot ("xls").
    virtual QString extension() const = 0;
    // The file dialog's filter: "Excel 97-2003 (*.xls)".
    QString filter() const;

    // True when the format is one file, so writeToDevice() can be used.
    virtual bool isSingleFile() const { return true; }

    // The names of the files writing `document` under `fileName` produces:
    // the name itself, then for per-page formats one name per further page.
    virtual QStringList fileNames(const Document& document, const QString& fileName) const;

    // Writes the document under `fileName` (and, for per-page formats, the
    // files beside it named by fileNames()).
    void writeToFile(const Document& document, const QString& fileName) const;

    // One-file formats: writes the document to an open device.
    virtual void writeToDevice(const Document& document, QIODevice& device) const = 0;

    // Told after each page with the pages done and the page count; returning
    // false cancels the export, which then throws ExportCancelled and leaves
    // no file behind (an older file stays as it was).
    using Progress = std::function<bool(int done, int total)>;
    void setProgress(Progress progress) { progress_ = std::move(progress); }

protected:
    // Reports a finished page; throws ExportCancelled when told to stop.
    void pageDone(int done, int total) const;

    // Writes every file of the document through `files`; the default writes
    // the one file of a one-file format.
    virtual void writeFiles(const Document& document, const QString& fileName, StagedFiles& files) const;

    // Writes one file through `files` with `write`, a failure reported under
    // the file's real name.
    static void writeOneFile(const QString& fileName, StagedFiles& files,
                             const std::function<void(QIODevice& device)>& write);

private:
    Progress progress_;
};

} // namespace report
