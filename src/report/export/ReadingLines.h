#pragma once

#include "report/PageModel.h"

#include <vector>

namespace report {

// One line of a page as a reader sees it: the texts whose boxes share a
// vertical band, left to right, and the images that begin on it.
struct ReadingLine {
    double top = 0;
    double bottom = 0;
    std::vector<const TextItem*> texts;   // by left edge
    std::vector<const ImageItem*> images; // by left edge
};

// A horizontal rule of the page: a horizontal line, or the top or bottom
// edge of a framed box.
struct Rule {
    double y = 0;
    double left = 0;
    double right = 0;
    double width = 0.2; // mm
    QColor color;
};

// Groups a page's items into lines in reading order. A text joins the line
// above when its top lies above that line's vertical middle, so texts of
// different sizes on one printed line stay together while the next printed
// line starts a new one. Images do not make lines of their own when a line
// begins near their top.
std::vector<ReadingLine> readingLines(const Page& page);

// The horizontal rules of a page, top to bottom.
std::vector<Rule> horizontalRules(const Page& page);

} // namespace report
