#include "report/PagePainter.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace report {

namespace {

constexpr double mmPerPoint = 25.4 / 72.0;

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

QFont PagePainter::font(const FontSpec& spec) const
{
    QFont font(spec.family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.pointSize * mmPerPoint * scale_))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

const PagePainter::CachedFont& PagePainter::cachedFont(const FontSpec& spec) const
{
    for (const CachedFont& cached : fonts_)
        if (cached.spec.family == spec.family && cached.spec.pointSize == spec.pointSize &&
            cached.spec.bold == spec.bold && cached.spec.italic == spec.italic &&
            cached.spec.underline == spec.underline)
            return cached;
    const QFont resolved = font(spec);
    fonts_.push_back({spec, resolved, QFontMetricsF(resolved)});
    return fonts_.back();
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
    const CachedFont& cached = cachedFont(text.font);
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
    // One line: placed from the font's metrics, which is many times faster
    // than a laid-out text box and lands on the same spot.
    const QFontMetricsF& metrics = cached.metrics;
    const double width = metrics.horizontalAdvance(text.text);
    double x = box.left();
    if (text.alignment & Qt::AlignHCenter)
        x = box.center().x() - width / 2;
    else if (text.alignment & Qt::AlignRight)
        x = box.right() - width;
    double baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    if (text.alignment & Qt::AlignTop)
        baseline = box.top() + metrics.ascent();
    else if (text.alignment & Qt::AlignBottom)
        baseline = box.bottom() - metrics.descent();
    painter.drawText(QPointF(x, baseline), text.text);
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
    if (!image.image.isNull())
        painter.drawImage(toDevice(image.box), image.image);
}

} // namespace report
