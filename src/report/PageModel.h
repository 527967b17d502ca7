#pragma once

// The laid-out report: pages held as display lists. Layout produces them once;
// every device (screen preview, printer, PDF, HTML, RTF, spreadsheets, images)
// draws or writes the same pages, so nothing format-specific lives in layout.
//
// Positions and sizes are millimetres from the page's top-left corner.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <variant>
#include <vector>

namespace report {

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// A text drawn inside its box. `value` holds the number behind a numeric
// text (a row count, a numeric field) so spreadsheets can store it as a
// number; it is null for every other text, dates and times included, which
// devices write exactly as printed.
struct TextItem {
    QRectF box;
    QString text;
    FontSpec font;
    QColor color = Qt::black;
    QColor background; // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    QVariant value;
};

struct LineItem {
    QPointF from;
    QPointF to;
    double width = 0.2; // mm
    QColor color = Qt::black;
};

struct RectItem {
    QRectF box;
    double penWidth = 0.2; // mm; 0: no outline
    QColor pen = Qt::black;
    QColor fill; // invalid: not filled
};

// An image stretched into its box. A null image (a blob that is no image)
// is drawn as an empty box.
struct ImageItem {
    QRectF box;
    QImage image;
};

using PageItem = std::variant<TextItem, LineItem, RectItem, ImageItem>;

struct Page {
    QSizeF size; // mm, orientation applied
    std::vector<PageItem> items;
};

struct Document {
    QString title;
    QString subject; // what the document covers; empty: none
    std::vector<Page> pages;
};

} // namespace report
