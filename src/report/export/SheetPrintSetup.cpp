#include "report/export/SheetPrintSetup.h"

#include "report/export/SheetGrid.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr double minimumMargin = 3.0; // mm: what printers leave unprinted at least
// Readers lay columns and rows out a little larger than reckoned (font
// metrics, cell padding): the scale leaves that much room.
constexpr double room = 0.94;

} // namespace

SheetPrintSetup::SheetPrintSetup(const Document& document, double sheetWidthMm)
    : sheetWidth_(sheetWidthMm)
{
    if (document.pages.empty())
        return;
    const QSizeF size = document.pages.front().size;
    landscape_ = size.width() > size.height();
    paperWidth_ = landscape_ ? 297 : 210;
    paperHeight_ = landscape_ ? 210 : 297;
    const QRectF printed = SheetGrid::printedBounds(document);
    if (printed.isNull())
        return;
    left_ = std::max(minimumMargin, printed.left());
    top_ = std::max(minimumMargin, printed.top());
    right_ = std::max(minimumMargin, size.width() - printed.right());
    bottom_ = std::max(minimumMargin, size.height() - printed.bottom());
}

int SheetPrintSetup::scalePercent(int tallestPageRows) const
{
    const double width = paperWidth_ - left_ - right_;
    const double height = paperHeight_ - top_ - bottom_;
    double scale = 1.0;
    if (sheetWidth_ > 0)
        scale = std::min(scale, width / sheetWidth_);
    if (tallestPageRows > 0)
        scale = std::min(scale, height / (tallestPageRows * rowHeightMm));
    return std::clamp(static_cast<int>(std::floor(scale * room * 100)), 10, 100);
}

} // namespace report
