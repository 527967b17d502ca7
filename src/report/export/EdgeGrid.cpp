#include "report/export/EdgeGrid.h"

#include "report/export/ReadingLines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace report {

namespace {

constexpr long joinedTenths = 3; // edges closer than 0.3 mm are one

} // namespace

EdgeGrid::EdgeGrid(const Document& document)
{
    std::set<long> tenths;
    const auto add = [&](double left, double right) {
        tenths.insert(std::lround(left * 10));
        tenths.insert(std::lround(right * 10));
    };
    for (const Page& page : document.pages) {
        for (const PageItem& item : page.items) {
            if (const auto* text = std::get_if<TextItem>(&item)) {
                if (!text->text.isEmpty() || text->background.isValid())
                    add(text->box.left(), text->box.right());
            } else if (const auto* image = std::get_if<ImageItem>(&item)) {
                if (!image->image.isNull())
                    add(image->box.left(), image->box.right());
            }
        }
        for (const Rule& rule : horizontalRules(page))
            add(rule.left, rule.right);
    }
    long previous = -1000000;
    for (long tenth : tenths) {
        if (tenth - previous >= joinedTenths) {
            edges_.push_back(static_cast<double>(tenth) / 10);
            previous = tenth;
        }
    }
    while (edges_.size() < 2)
        edges_.push_back(edges_.empty() ? 0.0 : edges_.back() + 20.0);
}

double EdgeGrid::columnWidth(int column) const
{
    const auto index = static_cast<size_t>(column);
    return edges_[index + 1] - edges_[index];
}

int EdgeGrid::nearestEdge(double x) const
{
    const auto after = std::lower_bound(edges_.begin(), edges_.end(), x);
    if (after == edges_.begin())
        return 0;
    if (after == edges_.end())
        return static_cast<int>(edges_.size()) - 1;
    const auto before = after - 1;
    return static_cast<int>((x - *before <= *after - x ? before : after) - edges_.begin());
}

int EdgeGrid::firstColumn(double left) const
{
    return std::min(nearestEdge(left), columnCount() - 1);
}

int EdgeGrid::lastColumn(double left, double right) const
{
    return std::max(firstColumn(left), nearestEdge(right) - 1);
}

} // namespace report
