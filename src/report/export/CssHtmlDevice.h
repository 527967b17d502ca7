#pragma once

#include "report/export/HtmlPagesDevice.h"

namespace report {

// HTML pages with CSS layers: every text, line, box and image of the page
// is an absolutely positioned element at its place on the printed page, so
// the browser shows the page as it prints.
class CssHtmlDevice : public HtmlPagesDevice {
public:
    QString formatName() const override { return QStringLiteral("HTML com camadas CSS"); }

protected:
    QString begin(const Document& document) const override;
    QString pageBody(const Page& page, const ImageFiles& images) const override;
};

} // namespace report
