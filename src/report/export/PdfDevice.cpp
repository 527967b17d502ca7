#include "report/export/PdfDevice.h"

#include "report/PdfFile.h"
#include "report/export/ExportError.h"

namespace report {

void PdfDevice::writeToDevice(const Document& document, QIODevice& device) const
{
    if (!PdfFile::write(document, device, [this](int done, int total) { pageDone(done, total); }))
        throw ExportError::writeFailed(device);
}

} // namespace report
