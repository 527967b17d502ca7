#include "report/export/ExportFormats.h"

#include "report/export/CssHtmlDevice.h"
#include "report/export/HtmlDevice.h"
#include "report/export/ImageDevice.h"
#include "report/export/LotusDevice.h"
#include "report/export/PdfDevice.h"
#include "report/export/RtfDevice.h"
#include "report/export/XlsDevice.h"
#include "report/export/XlsxDevice.h"

namespace report {

namespace {

template <typename Device, typename... Arguments>
ExportFormat format(const QString& id, Arguments... arguments)
{
    const Device device(arguments...);
    return {id, device.formatName(), device.extension(), device.filter(),
            [=] { return std::make_unique<Device>(arguments...); }};
}

} // namespace

std::vector<ExportFormat> exportFormats()
{
    std::vector<ExportFormat> formats;
    // PDF: the engine's own device, first and the default.
    formats.push_back(format<PdfDevice>(QStringLiteral("pdf")));
    formats.push_back(format<HtmlDevice>(QStringLiteral("htm")));
    formats.push_back(format<CssHtmlDevice>(QStringLiteral("css")));
    formats.push_back(format<RtfDevice>(QStringLiteral("rtf")));
    formats.push_back(format<LotusDevice>(QStringLiteral("wk1"), LotusDevice::Kind::Lotus123));
    formats.push_back(format<LotusDevice>(QStringLiteral("wq1"), LotusDevice::Kind::QuattroPro));
    formats.push_back(format<XlsDevice>(QStringLiteral("xls")));
    formats.push_back(format<XlsxDevice>(QStringLiteral("xlsx")));
    formats.push_back(format<ImageDevice>(QStringLiteral("bmp"), ImageDevice::Kind::Bmp));
    formats.push_back(format<ImageDevice>(QStringLiteral("jpg"), ImageDevice::Kind::Jpeg));
    formats.push_back(format<ImageDevice>(QStringLiteral("tif"), ImageDevice::Kind::Tiff));
    return formats;
}

const ExportFormat* formatByFilter(const std::vector<ExportFormat>& formats, const QString& filter)
{
    for (const ExportFormat& format : formats)
        if (format.filter == filter)
            return &format;
    return nullptr;
}

} // namespace report
