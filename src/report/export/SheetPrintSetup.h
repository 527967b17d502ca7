#pragma once

#include "report/PageModel.h"

namespace report {

// How a worksheet made from a report prints: on A4 in the report's
// orientation, with the report's margins (the distance of the printed
// matter from the page's edges), each report page on a printed page of its
// own (a manual break where each report page ends), at the scale that makes
// the widest sheet row and the tallest report page fit that printed page.
class SheetPrintSetup {
public:
    static constexpr int a4Paper = 9; // the paper code of the worksheet formats
    static constexpr double rowHeightMm = 4.5; // the default row of a sheet (12.75 points)
    static constexpr int maxBreaks = 1026; // manual page breaks a sheet may hold

    // `sheetWidthMm`: the width of the sheet's columns as the reader shows them.
    SheetPrintSetup(const Document& document, double sheetWidthMm);

    bool landscape() const { return landscape_; }
    double leftMm() const { return left_; }
    double rightMm() const { return right_; }
    double topMm() const { return top_; }
    double bottomMm() const { return bottom_; }

    // The print scale in per cent (10 to 100) for pages of at most
    // `tallestPageRows` rows.
    int scalePercent(int tallestPageRows) const;

private:
    bool landscape_ = false;
    double left_ = 6.35;
    double right_ = 6.35;
    double top_ = 6.35;
    double bottom_ = 6.35;
    double paperWidth_ = 210;
    double paperHeight_ = 297;
    double sheetWidth_ = 0;
};

} // namespace report
