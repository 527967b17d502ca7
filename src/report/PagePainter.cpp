#include "report/PagePainter.h"

#include "report/TextFitter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <cmath>

namespace report {

namespace {

constexpr double mmPerInch = 25.4;
constexpr qsizetype maxShapedTexts = 20000;

int dpiOf(const QPaintDevice* device)
{
    return device ? device->logicalDpiY() : 96;
}

bool sameFont(const FontSpec& a, const FontSpec& b)
{
    return a.pointSize == b.pointSize && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.family == b.family;
}

} // namespace

PagePainter::PagePainter(double dotsPerMm)
    : scale_(dotsPerMm)
{
}

QSize PagePainter::deviceSize(const Page& page) const
{
    return {static_cast<int>(std::ceil(page.size.width() * scale_ - 1e-6)),
            static_cast<int>(std::ceil(page.size.height() * scale_ - 1e-6))};
}

QFont PagePainter::font(const FontSpec& spec, const QPaintDevice* device) const
{
    // The device turns points into its units at its own resolution; the
    // size asked of it lands the text at `scale_` units per millimetre.
    // Fractional sizes keep the widths exactly proportional, as measured.
    QFont font = TextFitter::toFont(spec);
    font.setPointSizeF(std::max(0.01, spec.pointSize * scale_ * mmPerInch / dpiOf(device)));
    return font;
}

PagePainter::CachedFont& PagePainter::cachedFont(const FontSpec& spec, const QPaintDevice* device) const
{
    const int dpi = dpiOf(device);
    for (CachedFont& cached : fonts_)
        if (cached.deviceDpi == dpi && sameFont(cached.spec, spec))
            return cached;
    const QFont resolved = font(spec, device);
    fonts_.push_back({spec, dpi, resolved, QFontMetricsF(resolved, device), {}});
    return fonts_.back();
}

const PagePainter::ShapedText& PagePainter::shaped(CachedFont& font, const QString& text,
                                                    const QPaintDevice* device) const
{
    if (const auto found = font.shaped.constFind(text); found != font.shaped.constEnd())
        return found.value();
    // Most values of a long report repeat (dates, names, captions); times and
    // counts do not, so the cache is emptied now and then rather than grown.
    if (font.shaped.size() >= maxShapedTexts)
        font.shaped.clear();
    QTextLayout layout(text, font.font, const_cast<QPaintDevice*>(device));
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedText result;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (line.isValid() && runs.size() == 1) {
        result.glyphs = runs.front();
        QList<QPointF> positions = result.glyphs.positions();
        for (QPointF& position : positions)
            position.ry() -= line.ascent();
        result.glyphs.setPositions(positions);
        result.width = line.horizontalAdvance();
    }
    return *font.shaped.insert(text, result);
}

QRectF PagePainter::toDevice(const QRectF& mm) const
{
    return {mm.x() * scale_, mm.y() * scale_, mm.width() * scale_, mm.height() * scale_};
}

void PagePainter::paint(QPainter& painter, const Page& page) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem& item : page.items)
        paint(painter, item);
    painter.restore();
}

void PagePainter::paint(QPainter& painter, const PageItem& item) const
{
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, TextItem>)
                paintText(painter, value);
            else if constexpr (std::is_same_v<T, LineItem>)
                paintLine(painter, value);
            else if constexpr (std::is_same_v<T, RectItem>)
                paintRect(painter, value);
            else
                paintImage(painter, value);
        },
        item);
}

void PagePainter::paintText(QPainter& painter, const TextItem& text) const
{
    const QRectF box = toDevice(text.box);
    if (text.background.isValid())
        painter.fillRect(box, text.background);
    if (text.text.isEmpty())
        return;
    CachedFont& cached = cachedFont(text.font, painter.device());
    if (painter.font() != cached.font)
        painter.setFont(cached.font);
    painter.setPen(text.color);
    if (text.wordWrap || text.text.contains(QLatin1Char('\n'))) {
        int flags = static_cast<int>(text.alignment);
        if (text.wordWrap)
            flags |= Qt::TextWordWrap;
        painter.drawText(box, flags, text.text);
        return;
    }
    // One line (nearly every text of a report): placed on its baseline from
    // the font's metrics, many times faster than a laid-out text box.
    const QFontMetricsF& metrics = cached.metrics;
    const ShapedText& shape = shaped(cached, text.text, painter.device());
    double x = box.left();
    if (text.alignment & (Qt::AlignHCenter | Qt::AlignRight))
        x = text.alignment & Qt::AlignRight ? box.right() - shape.width : box.center().x() - shape.width / 2;
    double baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    if (text.alignment & Qt::AlignTop)
        baseline = box.top() + metrics.ascent();
    else if (text.alignment & Qt::AlignBottom)
        baseline = box.bottom() - metrics.descent();
    // A text of several scripts shapes into several runs: drawn as a whole.
    if (shape.glyphs.isEmpty())
        painter.drawText(QPointF(x, baseline), text.text);
    else
        painter.drawGlyphRun(QPointF(x, baseline), shape.glyphs);
}

void PagePainter::paintLine(QPainter& painter, const LineItem& line) const
{
    QPen pen(line.color);
    pen.setWidthF(std::max(1.0, line.width * scale_));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(line.from.x() * scale_, line.from.y() * scale_),
                     QPointF(line.to.x() * scale_, line.to.y() * scale_));
}

void PagePainter::paintRect(QPainter& painter, const RectItem& rect) const
{
    const QRectF box = toDevice(rect.box);
    if (rect.fill.isValid())
        painter.fillRect(box, rect.fill);
    if (rect.penWidth > 0) {
        QPen pen(rect.pen);
        pen.setWidthF(std::max(1.0, rect.penWidth * scale_));
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
    }
}

void PagePainter::paintImage(QPainter& painter, const ImageItem& image) const
{
    const QRectF box = toDevice(image.box);
    if (image.image.isNull()) {
        // A blob that is no image: the box stays empty, its frame shows where it was.
        QPen pen(QColor(160, 160, 160));
        pen.setWidthF(std::max(1.0, 0.2 * scale_));
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        return;
    }
    painter.drawImage(box, image.image);
}

} // namespace report
