#include "report/PagePainter.h"

#include "report/TextFitter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <optional>

namespace report {
namespace {

// The painter works in the device's own logical units scaled to the asked
// size, so fonts keep their point sizes exactly at every zoom.
class ItemPainter {
public:
    ItemPainter(QPainter& painter, double dotsPerMm) : painter_(painter)
    {
        const double deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 96.0;
        unit_ = deviceDpi / 25.4; // logical units per mm
        painter.scale(dotsPerMm / unit_, dotsPerMm / unit_);
    }

    QPointF at(QPointF mm) const { return mm * unit_; }
    QRectF at(const QRectF& mm) const { return {mm.topLeft() * unit_, mm.size() * unit_}; }
    double width(double mm) const { return mm * unit_; }

    void operator()(const TextItem& item)
    {
        const QRectF box = at(item.box);
        if (item.background.isValid())
            painter_.fillRect(box, item.background);
        if (item.text.isEmpty())
            return;
        if (!font_ || !sameFont(*font_, item.font)) {
            painter_.setFont(TextFitter::toFont(item.font));
            metrics_.emplace(painter_.font(), painter_.device());
            font_ = &item.font;
        }
        if (painter_.pen().color() != item.color || painter_.pen().style() != Qt::SolidLine ||
            painter_.pen().widthF() != 0)
            painter_.setPen(QPen(item.color, 0));
        if (item.text.contains(QLatin1Char('\n'))) {
            painter_.drawText(box, static_cast<int>(item.alignment), item.text);
            return;
        }
        // One line (nearly every text of a report): placed on its baseline
        // directly, without the general text layout of a box.
        double x = box.left();
        if (item.alignment & (Qt::AlignHCenter | Qt::AlignRight)) {
            const double width = metrics_->horizontalAdvance(item.text);
            x = item.alignment & Qt::AlignRight ? box.right() - width : box.center().x() - width / 2;
        }
        double y = box.center().y() - (metrics_->ascent() + metrics_->descent()) / 2 + metrics_->ascent();
        if (item.alignment & Qt::AlignTop)
            y = box.top() + metrics_->ascent();
        else if (item.alignment & Qt::AlignBottom)
            y = box.bottom() - metrics_->descent();
        painter_.drawText(QPointF(x, y), item.text);
    }

    static bool sameFont(const FontSpec& a, const FontSpec& b)
    {
        return a.pointSize == b.pointSize && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
               a.family == b.family;
    }

    void operator()(const LineItem& item)
    {
        painter_.setPen(QPen(item.color, width(item.width), Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(at(item.from), at(item.to));
    }

    void operator()(const RectItem& item)
    {
        const QRectF box = at(item.box);
        if (item.fill.isValid())
            painter_.fillRect(box, item.fill);
        if (item.penWidth > 0) {
            painter_.setPen(QPen(item.pen, width(item.penWidth)));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(box);
        }
    }

    void operator()(const ImageItem& item)
    {
        const QRectF box = at(item.box);
        if (item.image.isNull()) {
            // A blob that is no image: the box stays empty, its frame shows where it was.
            painter_.setPen(QPen(QColor(160, 160, 160), width(0.2)));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(box);
            return;
        }
        painter_.drawImage(box, item.image);
    }

private:
    QPainter& painter_;
    double unit_ = 1.0;
    const FontSpec* font_ = nullptr; // the font set last: set again only when it changes
    std::optional<QFontMetricsF> metrics_;
};

} // namespace

void PagePainter::paint(QPainter& painter, const Page& page, double dotsPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    ItemPainter draw(painter, dotsPerMm);
    for (const PageItem& item : page.items)
        std::visit(draw, item);
    painter.restore();
}

} // namespace report
