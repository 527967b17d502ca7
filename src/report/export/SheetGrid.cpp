#include "report/export/SheetGrid.h"

#include "report/export/ReadingLines.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace report {

namespace {

constexpr double columnTolerance = 1.5; // mm
constexpr double minimumColumnWidth = 5.0; // mm: two characters of the default font

bool isNumeric(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

SheetGrid::SheetGrid(const Document& document)
{
    // How many texts start at each place (tenths of a millimetre).
    std::map<long, int> tenths;
    for (const Page& page : document.pages)
        for (const PageItem& item : page.items)
            if (const auto* text = std::get_if<TextItem>(&item); text && !text->text.isEmpty())
                ++tenths[std::lround(text->box.left() * 10)];
    // Runs of places less than the tolerance apart make one edge.
    std::vector<int> weights;
    double previous = -1e9;
    for (const auto& [tenth, count] : tenths) {
        const double edge = static_cast<double>(tenth) / 10;
        if (edge - previous >= columnTolerance) {
            edges_.push_back(edge);
            weights.push_back(0);
        }
        weights.back() += count;
        previous = edge;
    }
    // No column narrower than two characters: of two edges closer than
    // that, the one fewer texts start at goes, and its texts take the
    // nearest column left.
    for (bool merged = true; merged && edges_.size() > 1;) {
        merged = false;
        size_t narrowest = 0;
        for (size_t i = 0; i + 1 < edges_.size(); ++i)
            if (edges_[i + 1] - edges_[i] < edges_[narrowest + 1] - edges_[narrowest])
                narrowest = i;
        if (edges_[narrowest + 1] - edges_[narrowest] < minimumColumnWidth) {
            const size_t gone = weights[narrowest + 1] > weights[narrowest] ? narrowest : narrowest + 1;
            const size_t kept = gone == narrowest ? narrowest + 1 : narrowest;
            weights[kept] += weights[gone];
            edges_.erase(edges_.begin() + static_cast<std::ptrdiff_t>(gone));
            weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(gone));
            merged = true;
        }
    }
    if (edges_.empty())
        edges_.push_back(0);
    // The last column reaches as far right as any text is printed, so that
    // no text runs on past the sheet's columns.
    double right = 0;
    for (const Page& page : document.pages)
        for (const PageItem& item : page.items)
            if (const auto* text = std::get_if<TextItem>(&item); text && !text->text.isEmpty())
                right = std::max(right, text->box.right());
    lastWidth_ = std::max(minimumColumnWidth, right - edges_.back());
}

int SheetGrid::column(double leftMm) const
{
    // The nearest edge: a text whose own edge was merged away goes to the
    // column that stands closest to where it is printed.
    const auto after = std::lower_bound(edges_.begin(), edges_.end(), leftMm);
    if (after == edges_.begin())
        return 0;
    if (after == edges_.end())
        return static_cast<int>(edges_.size()) - 1;
    const auto before = after - 1;
    // Within the tolerance the edge before wins: a column's texts spread to
    // the right of its edge.
    const bool toBefore = leftMm - *before < columnTolerance || leftMm - *before <= *after - leftMm;
    return static_cast<int>((toBefore ? before : after) - edges_.begin());
}

double SheetGrid::columnWidth(int column) const
{
    const auto index = static_cast<size_t>(column);
    if (index + 1 < edges_.size())
        return edges_[index + 1] - edges_[index];
    return lastWidth_;
}

void SheetGrid::forEachPage(const Document& document, const std::function<void(const PageRows&)>& visit) const
{
    PageRows rows;
    for (const Page& page : document.pages) {
        rows.clear();
        for (const ReadingLine& line : readingLines(page)) {
            if (line.texts.empty())
                continue;
            std::vector<SheetCell>& cells = rows.emplace_back();
            for (const TextItem* text : line.texts) {
                const int at = column(text->box.left());
                if (!cells.empty() && cells.back().column >= at) {
                    SheetCell& joined = cells.back();
                    joined.text += QLatin1Char(' ') + text->text;
                    joined.isNumber = false;
                    continue;
                }
                SheetCell cell;
                cell.column = at;
                cell.text = text->text;
                cell.bold = text->font.bold;
                if (isNumeric(text->value)) {
                    cell.isNumber = true;
                    cell.number = text->value.toDouble();
                }
                cells.push_back(std::move(cell));
            }
        }
        visit(rows);
    }
}

void SheetGrid::forEachRow(const Document& document,
                           const std::function<void(int, const std::vector<SheetCell>&)>& visit,
                           const std::function<void(int)>& pageDone) const
{
    int pagesDone = 0;
    int row = 0;
    forEachPage(document, [&](const PageRows& rows) {
        for (const std::vector<SheetCell>& cells : rows)
            visit(row++, cells);
        if (pageDone)
            pageDone(++pagesDone);
    });
}

QRectF SheetGrid::printedBounds(const Document& document)
{
    QRectF bounds;
    const auto add = [&](const QRectF& box) { bounds = bounds.isNull() ? box : bounds.united(box); };
    for (const Page& page : document.pages)
        for (const PageItem& item : page.items) {
            if (const auto* text = std::get_if<TextItem>(&item))
                add(text->box);
            else if (const auto* image = std::get_if<ImageItem>(&item))
                add(image->box);
            else if (const auto* rect = std::get_if<RectItem>(&item))
                add(rect->box);
            else if (const auto* line = std::get_if<LineItem>(&item))
                add(QRectF(line->from, line->to).normalized());
        }
    return bounds;
}

int SheetGrid::rowCount(const Document& document) const
{
    int count = 0;
    forEachRow(document, [&](int, const std::vector<SheetCell>&) { ++count; });
    return count;
}

} // namespace report
