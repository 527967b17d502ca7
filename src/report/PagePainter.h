#pragma once

#include "report/PageModel.h"

class QPainter;

namespace report {

// Draws one laid-out page on any paint device (screen, printer, PDF, image).
// The painter's origin is the page's top-left corner; `dotsPerMm` is the
// scale in the painter's current coordinates.
class PagePainter {
public:
    static void paint(QPainter& painter, const Page& page, double dotsPerMm);
};

} // namespace report
