#include "report/export/HtmlDevice.h"

#include "report/export/HtmlText.h"
#include "report/export/ReadingLines.h"
#include "report/export/EdgeGrid.h"

#include <algorithm>

namespace report {

namespace {

// One cell of a row: a text, image or rule spanning columns [first, last].
struct Cell {
    int first = 0;
    int last = 0;
    QString style;
    QString content;
};

QString rowHtml(std::vector<Cell> cells, int columnCount, double heightMm)
{
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.first < b.first; });
    QString html = QStringLiteral("<tr style=\"height:%1\">").arg(html::mm(heightMm));
    int next = 0;
    for (Cell& cell : cells) {
        if (cell.first < next)
            cell.first = next; // a box overlapping the one before starts after it
        if (cell.last < cell.first)
            continue;
        if (cell.first > next)
            html += QStringLiteral("<td colspan=\"%1\"></td>").arg(cell.first - next);
        html += QStringLiteral("<td colspan=\"%1\"").arg(cell.last - cell.first + 1);
        if (!cell.style.isEmpty())
            html += QStringLiteral(" style=\"") + cell.style + QLatin1Char('"');
        html += QLatin1Char('>') + cell.content + QStringLiteral("</td>");
        next = cell.last + 1;
    }
    if (next < columnCount)
        html += QStringLiteral("<td colspan=\"%1\"></td>").arg(columnCount - next);
    return html + QStringLiteral("</tr>\n");
}

} // namespace

QString HtmlDevice::begin(const Document& document) const
{
    // The grid of the whole document, so that every page has the same columns.
    grid_ = std::make_unique<EdgeGrid>(document);
    return QStringLiteral("table.page{border-collapse:collapse;table-layout:fixed}\n"
                          "table.page td{padding:0;overflow:visible;white-space:nowrap;vertical-align:middle}\n"
                          "table.page hr{border:0;margin:0}\n");
}

QString HtmlDevice::pageBody(const Page& page, const ImageFiles& images) const
{
    const EdgeGrid& grid = *grid_;
    const int columns = grid.columnCount();
    const double width = grid.width();
    QString html = QStringLiteral("<colgroup>");
    for (int column = 0; column < columns; ++column)
        html += QStringLiteral("<col style=\"width:%1\">").arg(html::mm(grid.columnWidth(column)));
    html += QStringLiteral("</colgroup>\n");

    // Lines of text and rules, top to bottom.
    struct Row {
        double top;
        double height;
        std::vector<Cell> cells;
    };
    std::vector<Row> rows;
    for (const ReadingLine& line : readingLines(page)) {
        Row row{line.top, line.bottom - line.top, {}};
        for (const TextItem* text : line.texts) {
            row.cells.push_back({grid.firstColumn(text->box.left()), grid.lastColumn(text->box.left(), text->box.right()),
                                 QStringLiteral("text-align:") + html::horizontalAlignment(text->alignment) +
                                     QLatin1Char(';') + html::fontStyle(*text),
                                 html::escape(text->text)});
        }
        for (const ImageItem* image : line.images) {
            if (image->image.isNull())
                continue;
            row.height = std::max(row.height, image->box.height());
            const QString img = QStringLiteral("<img src=\"%1\" alt=\"\" style=\"width:%2;height:%3\">")
                                    .arg(html::escape(images(image->image)), html::mm(image->box.width()),
                                         html::mm(image->box.height()));
            row.cells.push_back(
                {grid.firstColumn(image->box.left()), grid.lastColumn(image->box.left(), image->box.right()), {}, img});
        }
        rows.push_back(std::move(row));
    }
    for (const Rule& rule : horizontalRules(page)) {
        const QString hr = QStringLiteral("<hr style=\"border-top:%1 solid %2\">")
                               .arg(html::mm(std::max(rule.width, 0.2)), html::color(rule.color));
        rows.push_back({rule.y,
                        std::max(rule.width, 0.2),
                        {{grid.firstColumn(rule.left), grid.lastColumn(rule.left, rule.right), {}, hr}}});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.top < b.top; });

    html = QStringLiteral("<table class=\"page\" style=\"width:%1\">\n").arg(html::mm(width)) + html;
    for (const Row& row : rows)
        html += rowHtml(row.cells, columns, row.height);
    return html + QStringLiteral("</table>\n");
}

} // namespace report
