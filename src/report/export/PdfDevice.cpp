#include "report/export/PdfDevice.h"

#include "report/PdfFile.h"

namespace report {

void PdfDevice::writeToDevice(const Document& document, QIODevice& device) const
{
    PdfFile::write(document, device, [this](int done, int total) { pageDone(done, total); });
}

} // namespace report
