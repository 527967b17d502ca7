#pragma once

#include "report/PageModel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>

#include <vector>

class QPainter;
class QPaintDevice;

namespace report {

// Paints a laid-out page on any QPainter: the preview, a printer, a PDF
// writer, an image. The page's top-left corner goes to the painter's origin
// (as transformed by the caller) and one millimetre becomes `dotsPerMm`
// units. Texts are drawn with the unhinted, unkerned fonts TextFitter
// measures with, at fractional sizes, so a text the layout fitted into its
// box has the same width on every device and is never cut or spilled.
class PagePainter {
public:
    explicit PagePainter(double dotsPerMm);

    void paint(QPainter& painter, const Page& page) const;
    void paint(QPainter& painter, const PageItem& item) const;

    // The page's size in device units, rounded up.
    QSize deviceSize(const Page& page) const;

    // The font of a text at this scale on `device` (its resolution turns the
    // point size into units; none: 96 dots per inch).
    QFont font(const FontSpec& spec, const QPaintDevice* device = nullptr) const;

    double dotsPerMm() const { return scale_; }

private:
    double scale_;
    // Fonts already resolved, by their spec and the device's resolution:
    // resolving a QFont is the costliest step of painting a text.
    // A one-line text shaped once: its glyphs placed from a baseline at 0
    // and its width. Reports repeat their values thousands of times, and
    // shaping is most of the cost of drawing a text.
    struct ShapedText {
        QGlyphRun glyphs;
        double width = 0.0;
    };
    struct CachedFont {
        FontSpec spec;
        int deviceDpi;
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, ShapedText> shaped;
    };
    mutable std::vector<CachedFont> fonts_;
    CachedFont& cachedFont(const FontSpec& spec, const QPaintDevice* device) const;
    const ShapedText& shaped(CachedFont& font, const QString& text, const QPaintDevice* device) const;

    QRectF toDevice(const QRectF& mm) const;
    void paintText(QPainter& painter, const TextItem& text) const;
    void paintLine(QPainter& painter, const LineItem& line) const;
    void paintRect(QPainter& painter, const RectItem& rect) const;
    void paintImage(QPainter& painter, const ImageItem& image) const;
};

} // namespace report
