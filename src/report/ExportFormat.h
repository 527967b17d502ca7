#pragma once

#include "report/PageModel.h"

#include <QString>

#include <functional>
#include <vector>

class QIODevice;

namespace report {

// A file type the export offers: its extension (without the dot), the
// filter the file dialog shows, and the writer of the whole file.
struct ExportFormat {
    QString name;
    QString extension;
    QString filter;
    std::function<void(const Document&, QIODevice&)> write;
};

// The formats of "Gerar Arquivo", the default first.
class ExportFormats {
public:
    static const std::vector<ExportFormat>& all();
    // The format whose filter is `filter`; the first (default) when none is.
    static const ExportFormat& byFilter(const QString& filter);
};

} // namespace report
