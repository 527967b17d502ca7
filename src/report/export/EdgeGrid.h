#pragma once

#include "report/PageModel.h"

#include <vector>

namespace report {

// The columns of an HTML table that places every box of a report where it
// is printed: a column edge at every left and right edge of the document's
// texts, images and rules (rounded to 0.1 mm, edges closer than 0.3 mm made
// one), so that a box spans exactly the columns between its two edges and a
// cell is never narrower than the box of its text.
class EdgeGrid {
public:
    explicit EdgeGrid(const Document& document);

    // Columns between the edges.
    int columnCount() const { return static_cast<int>(edges_.size()) - 1; }
    double columnWidth(int column) const;
    // The columns a box from `left` to `right` spans: [first, last].
    int firstColumn(double left) const;
    int lastColumn(double left, double right) const;
    // The table's width, from the first edge to the last.
    double width() const { return edges_.back() - edges_.front(); }

private:
    std::vector<double> edges_;

    int nearestEdge(double x) const;
};

} // namespace report
