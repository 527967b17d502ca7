#include "report/export/ReadingLines.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr double imageTolerance = 2.0; // mm

} // namespace

std::vector<ReadingLine> readingLines(const Page& page)
{
    std::vector<const TextItem*> texts;
    std::vector<const ImageItem*> images;
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            if (!text->text.isEmpty())
                texts.push_back(text);
        } else if (const auto* image = std::get_if<ImageItem>(&item)) {
            images.push_back(image);
        }
    }
    std::stable_sort(texts.begin(), texts.end(), [](const TextItem* a, const TextItem* b) {
        return a->box.top() < b->box.top();
    });

    std::vector<ReadingLine> lines;
    for (const TextItem* text : texts) {
        if (!lines.empty()) {
            ReadingLine& line = lines.back();
            if (text->box.top() < (line.top + line.bottom) / 2) {
                line.texts.push_back(text);
                line.bottom = std::max(line.bottom, text->box.bottom());
                continue;
            }
        }
        lines.push_back({text->box.top(), text->box.bottom(), {text}, {}});
    }

    for (const ImageItem* image : images) {
        auto line = std::find_if(lines.begin(), lines.end(), [&](const ReadingLine& candidate) {
            return candidate.top >= image->box.top() - imageTolerance;
        });
        if (line != lines.end() && line->top <= image->box.top() + imageTolerance) {
            line->images.push_back(image);
        } else {
            ReadingLine own{image->box.top(), image->box.bottom(), {}, {image}};
            lines.insert(line, own);
        }
    }

    for (ReadingLine& line : lines) {
        std::stable_sort(line.texts.begin(), line.texts.end(), [](const TextItem* a, const TextItem* b) {
            return a->box.left() < b->box.left();
        });
        std::stable_sort(line.images.begin(), line.images.end(), [](const ImageItem* a, const ImageItem* b) {
            return a->box.left() < b->box.left();
        });
    }
    return lines;
}

std::vector<Rule> horizontalRules(const Page& page)
{
    std::vector<Rule> rules;
    for (const PageItem& item : page.items) {
        if (const auto* line = std::get_if<LineItem>(&item)) {
            if (std::abs(line->from.y() - line->to.y()) < 0.01 && std::abs(line->from.x() - line->to.x()) > 0.01)
                rules.push_back({line->from.y(), std::min(line->from.x(), line->to.x()),
                                 std::max(line->from.x(), line->to.x()), line->width, line->color});
        } else if (const auto* rect = std::get_if<RectItem>(&item)) {
            if (rect->penWidth > 0 && rect->box.width() > 0.01) {
                rules.push_back({rect->box.top(), rect->box.left(), rect->box.right(), rect->penWidth, rect->pen});
                if (rect->box.height() > 0.01)
                    rules.push_back(
                        {rect->box.bottom(), rect->box.left(), rect->box.right(), rect->penWidth, rect->pen});
            }
        }
    }
    std::stable_sort(rules.begin(), rules.end(), [](const Rule& a, const Rule& b) { return a.y < b.y; });
    return rules;
}

} // namespace report
