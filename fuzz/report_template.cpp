// The report template loader, reading a template's bytes as it reads a file.
#include "report/ReportTemplate.h"
#include "report/TemplateError.h"
#include "report/TemplateLoader.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    try {
        (void)report::TemplateLoader::load(device, QStringLiteral("fuzz.rtm"));
    } catch (const report::TemplateError&) {
    }
    return 0;
}
