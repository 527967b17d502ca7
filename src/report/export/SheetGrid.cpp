#include "report/export/SheetGrid.h"

#include "report/export/ReadingLines.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace report {

namespace {

constexpr double columnTolerance = 1.5; // mm
constexpr double lastColumnWidth = 20.0; // mm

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
    std::set<long> tenths;
    for (const Page& page : document.pages)
        for (const PageItem& item : page.items)
            if (const auto* text = std::get_if<TextItem>(&item); text && !text->text.isEmpty())
                tenths.insert(std::lround(text->box.left() * 10));
    double previous = -1e9;
    for (long tenth : tenths) {
        const double edge = static_cast<double>(tenth) / 10;
        if (edge - previous >= columnTolerance) {
            edges_.push_back(edge);
        }
        previous = edge;
    }
    if (edges_.empty())
        edges_.push_back(0);
}

int SheetGrid::column(double leftMm) const
{
    // The last column whose edge lies at or before the text (within the
    // tolerance, since a column's edges spread to the right of its first).
    const double rounded = static_cast<double>(std::lround(leftMm * 10)) / 10;
    auto after = std::upper_bound(edges_.begin(), edges_.end(), rounded + 0.01);
    if (after == edges_.begin())
        return 0;
    return static_cast<int>(after - edges_.begin()) - 1;
}

double SheetGrid::columnWidth(int column) const
{
    const auto index = static_cast<size_t>(column);
    if (index + 1 < edges_.size())
        return edges_[index + 1] - edges_[index];
    return lastColumnWidth;
}

void SheetGrid::forEachRow(const Document& document,
                           const std::function<void(int, const std::vector<SheetCell>&)>& visit,
                           const std::function<void(int)>& pageDone) const
{
    int pagesDone = 0;
    int row = 0;
    std::vector<SheetCell> cells;
    for (const Page& page : document.pages) {
        for (const ReadingLine& line : readingLines(page)) {
            if (line.texts.empty())
                continue;
            cells.clear();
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
            visit(row++, cells);
        }
        if (pageDone)
            pageDone(++pagesDone);
    }
}

int SheetGrid::rowCount(const Document& document) const
{
    int count = 0;
    forEachRow(document, [&](int, const std::vector<SheetCell>&) { ++count; });
    return count;
}

} // namespace report
