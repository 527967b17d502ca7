#include "report/export/ExportError.h"

namespace report {

ExportError::ExportError(const QString& text)
    : std::runtime_error(text.toStdString())
    , text_(text)
{
}

} // namespace report
