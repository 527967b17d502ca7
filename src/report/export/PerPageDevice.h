#pragma once

#include "report/export/ExportDevice.h"

namespace report {

// A format of one file per page (HTML pages, images): the first page under
// the chosen name, the next ones with their page number added.
class PerPageDevice : public ExportDevice {
public:
    bool isSingleFile() const override { return false; }
    QStringList fileNames(const Document& document, const QString& fileName) const override;
    // Refuses: these formats are files beside each other, never one stream.
    void writeToDevice(const Document& document, QIODevice& device) const override;
};

} // namespace report
