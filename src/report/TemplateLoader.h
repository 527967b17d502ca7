#pragma once

#include "report/ReportTemplate.h"

#include <QIODevice>

namespace report {

// Reads report templates, the XML text form described in Relatorios/README.md.
// A template that cannot be used raises TemplateError naming the file, the
// line and what is wrong; nothing half-loaded is ever returned.
class TemplateLoader {
public:
    // Larger files are no template; refusing them keeps a stray file from
    // being read into memory.
    static constexpr qint64 maxFileSize = 4 * 1024 * 1024;

    static ReportTemplate loadFile(const QString& path);
    // `name` stands for the file in messages.
    static ReportTemplate load(QIODevice& device, const QString& name);
};

} // namespace report
