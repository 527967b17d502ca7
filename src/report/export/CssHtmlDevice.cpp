#include "report/export/CssHtmlDevice.h"

#include "report/export/HtmlText.h"

#include <cmath>

namespace report {

namespace {

QString box(const QRectF& rect)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
        .arg(html::mm(rect.left()), html::mm(rect.top()), html::mm(rect.width()), html::mm(rect.height()));
}

QString justify(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("flex-end");
    return QStringLiteral("flex-start");
}

QString verticalAlign(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignTop)
        return QStringLiteral("flex-start");
    if (alignment & Qt::AlignBottom)
        return QStringLiteral("flex-end");
    return QStringLiteral("center");
}

QString textLayer(const TextItem& text)
{
    QString style = box(text.box) + QStringLiteral("justify-content:%1;align-items:%2;text-align:%3;")
                                        .arg(justify(text.alignment), verticalAlign(text.alignment),
                                             html::horizontalAlignment(text.alignment));
    if (!text.wordWrap)
        style += QStringLiteral("white-space:nowrap;");
    return QStringLiteral("<div class=\"t\" style=\"%1%2\">%3</div>\n")
        .arg(style, html::fontStyle(text), html::escape(text.text));
}

QString lineLayer(const LineItem& line)
{
    const double width = std::max(line.width, 0.1);
    const QPointF from = line.from;
    const QPointF to = line.to;
    if (std::abs(from.y() - to.y()) < 0.01 || std::abs(from.x() - to.x()) < 0.01) {
        // Horizontal and vertical lines are thin boxes centred on the line.
        const QRectF rect = QRectF(from, to).normalized().adjusted(-width / 2, -width / 2, width / 2, width / 2);
        return QStringLiteral("<div class=\"l\" style=\"%1background:%2\"></div>\n")
            .arg(box(rect), html::color(line.color));
    }
    const QRectF bounds = QRectF(from, to).normalized();
    return QStringLiteral("<svg class=\"l\" style=\"%1overflow:visible\" viewBox=\"%2 %3 %4 %5\">"
                          "<line x1=\"%6\" y1=\"%7\" x2=\"%8\" y2=\"%9\" stroke=\"%10\" stroke-width=\"%11\"/></svg>\n")
        .arg(box(bounds))
        .arg(bounds.left())
        .arg(bounds.top())
        .arg(std::max(bounds.width(), 0.01))
        .arg(std::max(bounds.height(), 0.01))
        .arg(from.x())
        .arg(from.y())
        .arg(to.x())
        .arg(to.y())
        .arg(html::color(line.color))
        .arg(width);
}

QString rectLayer(const RectItem& rect)
{
    QString style = box(rect.box) + QStringLiteral("box-sizing:border-box;");
    if (rect.penWidth > 0)
        style += QStringLiteral("border:%1 solid %2;").arg(html::mm(rect.penWidth), html::color(rect.pen));
    if (rect.fill.isValid())
        style += QStringLiteral("background:%1;").arg(html::color(rect.fill));
    return QStringLiteral("<div class=\"r\" style=\"%1\"></div>\n").arg(style);
}

} // namespace

QString CssHtmlDevice::begin(const Document&) const
{
    return QStringLiteral("div.page{position:relative;overflow:hidden;background:#fff;border:1px solid #bbb}\n"
                          "div.page div,div.page img,div.page svg{position:absolute;margin:0;padding:0}\n"
                          "div.page div.t{display:flex;overflow:visible}\n");
}

QString CssHtmlDevice::pageBody(const Page& page, const ImageFiles& images) const
{
    QString html = QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2\">\n")
                       .arg(html::mm(page.size.width()), html::mm(page.size.height()));
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            if (text->background.isValid() || !text->text.isEmpty())
                html += textLayer(*text);
        } else if (const auto* line = std::get_if<LineItem>(&item)) {
            html += lineLayer(*line);
        } else if (const auto* rect = std::get_if<RectItem>(&item)) {
            html += rectLayer(*rect);
        } else if (const auto* image = std::get_if<ImageItem>(&item)) {
            if (!image->image.isNull())
                html += QStringLiteral("<img src=\"%1\" alt=\"\" style=\"%2\">\n")
                            .arg(html::escape(images(image->image)), box(image->box));
        }
    }
    return html + QStringLiteral("</div>\n");
}

} // namespace report
