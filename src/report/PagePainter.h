#pragma once

#include "report/PageModel.h"

#include <QFont>
#include <QFontMetricsF>

#include <vector>

class QPainter;

namespace report {

// Paints a laid-out page on any QPainter: an image, a PDF writer, a printer,
// the preview. The page's top-left corner goes to the painter's origin (as
// transformed by the caller) and one millimetre becomes `dotsPerMm` device
// units. Fonts are sized in device units from their point size, so a page
// looks the same on devices of any resolution.
class PagePainter {
public:
    explicit PagePainter(double dotsPerMm);

    void paint(QPainter& painter, const Page& page) const;
    void paint(QPainter& painter, const PageItem& item) const;

    // The page's size in device units, rounded up.
    QSize deviceSize(const Page& page) const;

    // The font of a text at this scale.
    QFont font(const FontSpec& spec) const;

    double dotsPerMm() const { return scale_; }

private:
    double scale_;
    // Fonts already resolved, by their spec: resolving a QFont is the
    // costliest step of painting a text.
    struct CachedFont {
        FontSpec spec;
        QFont font;
        QFontMetricsF metrics;
    };
    mutable std::vector<CachedFont> fonts_;
    const CachedFont& cachedFont(const FontSpec& spec) const;

    QRectF toDevice(const QRectF& mm) const;
    void paintText(QPainter& painter, const TextItem& text) const;
    void paintLine(QPainter& painter, const LineItem& line) const;
    void paintRect(QPainter& painter, const RectItem& rect) const;
    void paintImage(QPainter& painter, const ImageItem& image) const;
};

} // namespace report
