#pragma once

#include "report/export/HtmlPagesDevice.h"
#include "report/export/EdgeGrid.h"

#include <memory>

namespace report {

// HTML pages of flowing text: each printed line a row of one table whose
// columns run between the edges of the report's boxes (EdgeGrid), so that
// each text's cell is as wide as its printed box; texts as text, horizontal
// lines as rules, images as image files beside the page.
class HtmlDevice : public HtmlPagesDevice {
public:
    QString formatName() const override { return QStringLiteral("HTML"); }

protected:
    QString begin(const Document& document) const override;
    QString pageBody(const Page& page, const ImageFiles& images) const override;

private:
    mutable std::unique_ptr<EdgeGrid> grid_; // of the document being written
};

} // namespace report
