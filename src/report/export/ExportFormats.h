#pragma once

#include "report/export/ExportDevice.h"

#include <functional>
#include <memory>
#include <vector>

namespace report {

// A format the export dialog offers.
struct ExportFormat {
    QString id;        // stable key: "pdf", "htm", "css", "rtf", "wk1", "wq1", "xls", "xlsx", "bmp", "jpg", "tif"
    QString name;      // shown to the user
    QString extension; // without the dot
    QString filter;    // "Excel 97-2003 (*.xls)"
    std::function<std::unique_ptr<ExportDevice>()> create;
};

// Every format in the order the dialog offers them, PDF first (the default).
std::vector<ExportFormat> exportFormats();

// The format whose file dialog filter is `filter`; null when none is.
const ExportFormat* formatByFilter(const std::vector<ExportFormat>& formats, const QString& filter);

} // namespace report
