#pragma once

#include "report/PageModel.h"

#include <QString>

namespace report::html {

// Text escaped for HTML content and attribute values.
QString escape(const QString& text);
// A CSS length in millimetres: "12.35mm".
QString mm(double value);
// A CSS colour: "#rrggbb".
QString color(const QColor& color);
// CSS declarations of a text's font, colour and background.
QString fontStyle(const TextItem& text);
// The CSS text-align value of an alignment.
QString horizontalAlignment(Qt::Alignment alignment);
// The opening of a page file up to <body>, and the links to the pages
// before and after it ("<<" and ">>", where there is one).
QString pageHead(const QString& title, int pageIndex, int pageCount, const QString& extraStyle);
QString pageLinks(const QString& previousFile, const QString& nextFile);

} // namespace report::html
