// Where the PDF device of the report engine plugs into the list of export
// formats: return it here (it is an ExportDevice writing through
// QPdfWriter and report::PagePainter).

#include "report/export/ExportFormats.h"

namespace report {

std::unique_ptr<ExportDevice> createPdfDevice()
{
    return nullptr;
}

} // namespace report
