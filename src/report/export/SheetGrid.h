#pragma once

#include "report/PageModel.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace report {

// One cell of a worksheet made from a report: a text exactly as printed, or
// the number behind a numeric text.
struct SheetCell {
    int column = 0;
    QString text;
    bool isNumber = false;
    double number = 0;
    bool bold = false;
};

// Turns the laid-out report into worksheet rows: one row per printed line
// (pages one after another), each text in the column of its horizontal
// position.
//
// Columns: the left edges of all texts of the document, rounded to 0.1 mm,
// are sorted and every run of edges less than 1.5 mm apart becomes one
// column. Of two columns narrower than two characters (5 mm) the one fewer
// texts start in is dropped, so that the few texts of a title or footer
// make no thin spacer columns between the columns of the report's body;
// every text goes to the column whose edge is nearest its own. Texts that
// start at the same place on the page (the times of one column of the
// proof, whatever their page) therefore share a sheet column, and texts
// further right get columns further right. Two texts of one line that fall
// into one column are joined with a blank.
class SheetGrid {
public:
    explicit SheetGrid(const Document& document);

    int columnCount() const { return static_cast<int>(edges_.size()); }
    // The column of a text starting `leftMm` from the page's left edge: the
    // one whose edge is nearest.
    int column(double leftMm) const;
    // The left edge of a column, in millimetres.
    double columnLeft(int column) const { return edges_[static_cast<size_t>(column)]; }
    // Width up to the next column's edge (the last one up to the right edge
    // of the rightmost text).
    double columnWidth(int column) const;

    // The cells of every row in order; `row` counts from 0 over all pages.
    // Rows without texts (a line holding only an image) are left out.
    // `pageDone`, when given, is told the number of pages done after each page.
    void forEachRow(const Document& document,
                    const std::function<void(int row, const std::vector<SheetCell>& cells)>& visit,
                    const std::function<void(int pagesDone)>& pageDone = {}) const;
    int rowCount(const Document& document) const;

    // The rows of one printed page, from forEachPage().
    using PageRows = std::vector<std::vector<SheetCell>>;
    // The rows page by page, so that a worksheet can keep a page together
    // and break its printout where the report's pages end.
    void forEachPage(const Document& document, const std::function<void(const PageRows& rows)>& visit) const;

    // The bounds of everything printed (mm from the page's top left), whose
    // distance from the page's edges the printed sheet takes as its margins.
    static QRectF printedBounds(const Document& document);

private:
    std::vector<double> edges_;
    double lastWidth_ = 20.0;
};

} // namespace report
