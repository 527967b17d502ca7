#pragma once

#include "report/PageModel.h"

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
// column. Texts that start at the same place on the page (the times of one
// column of the proof, whatever their page) therefore share a sheet column,
// and texts further right get columns further right. Two texts of one line
// that fall into one column are joined with a blank.
class SheetGrid {
public:
    explicit SheetGrid(const Document& document);

    int columnCount() const { return static_cast<int>(edges_.size()); }
    // The column of a text starting `leftMm` from the page's left edge.
    int column(double leftMm) const;
    // The left edge of a column, in millimetres.
    double columnLeft(int column) const { return edges_[static_cast<size_t>(column)]; }
    // Width up to the next column's edge (the last one a default width).
    double columnWidth(int column) const;

    // The cells of every row in order; `row` counts from 0 over all pages.
    // Rows without texts (a line holding only an image) are left out.
    // `pageDone`, when given, is told the number of pages done after each page.
    void forEachRow(const Document& document,
                    const std::function<void(int row, const std::vector<SheetCell>& cells)>& visit,
                    const std::function<void(int pagesDone)>& pageDone = {}) const;
    int rowCount(const Document& document) const;

private:
    std::vector<double> edges_;
};

} // namespace report
