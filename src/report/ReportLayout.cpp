#include "report/ReportLayout.h"

#include "report/ValueText.h"

#include <QElapsedTimer>

#include <utility>

namespace report {

ReportLayout::ReportLayout(const ReportTemplate& layout, const PipelineSet& pipelines, QDateTime printedAt,
                           core::DateFormat dates)
    : layout_(layout), pipelines_(pipelines), printedAt_(std::move(printedAt)), dates_(std::move(dates))
{
    main_ = pipelines_.find(layout_.pipeline);
    // Main-pipeline fields read by bands printed after the row moved on.
    auto collect = [this](const std::optional<Band>& band) {
        if (!band)
            return;
        for (const Element& element : band->elements)
            if ((element.kind == ElementKind::Field || element.kind == ElementKind::Image) &&
                pipelines_.find(element.pipeline) == main_ && !snapshotFields_.contains(element.field.toUpper()))
                snapshotFields_ << element.field.toUpper();
    };
    for (const Group& group : layout_.groups)
        collect(group.footer);
    collect(layout_.pageHeader);
    collect(layout_.pageFooter);
    collect(layout_.summary);
}

double ReportLayout::bottomLimit() const
{
    const double footer = layout_.pageFooter ? layout_.pageFooter->height : 0.0;
    return layout_.page.size().height() - layout_.page.marginBottom - footer;
}

double ReportLayout::columnWidth() const
{
    if (layout_.columns.width > 0)
        return layout_.columns.width;
    const double width = layout_.page.size().width() - layout_.page.marginLeft - layout_.page.marginRight;
    return width / layout_.columns.count;
}

void ReportLayout::startPage()
{
    document_.pages.push_back(Page{layout_.page.size(), {}});
    y_ = layout_.page.marginTop;
    if (document_.pages.size() == 1 && layout_.titleBand) {
        placeBand(*layout_.titleBand, {layout_.page.marginLeft, y_});
        y_ += layout_.titleBand->height;
    }
    if (layout_.pageHeader) {
        placeBand(*layout_.pageHeader, {layout_.page.marginLeft, y_});
        y_ += layout_.pageHeader->height;
    }
    columnTop_ = y_;
    lowest_ = y_;
    column_ = 0;
}

void ReportLayout::finishPage()
{
    if (layout_.pageFooter)
        placeBand(*layout_.pageFooter, {layout_.page.marginLeft, bottomLimit()});
    // A finished page keeps no spare room: long reports hold thousands of pages.
    document_.pages.back().items.shrink_to_fit();
    if (sink_) {
        Page finished{document_.pages.back().size, {}};
        std::swap(finished.items, document_.pages.back().items);
        sink_(std::move(finished));
    }
}

void ReportLayout::makeRoom(double needed)
{
    if (y_ + needed <= bottomLimit() + 1e-6 || y_ <= columnTop_ + 1e-6)
        return;
    if (column_ + 1 < layout_.columns.count) {
        ++column_;
        y_ = columnTop_;
        return;
    }
    finishPage();
    startPage();
}

void ReportLayout::placeColumnBand(const Band& band, double keepWithNext)
{
    makeRoom(band.height + keepWithNext);
    placeBand(band, {layout_.page.marginLeft + column_ * columnWidth(), y_});
    y_ += band.height;
    lowest_ = std::max(lowest_, y_);
}

void ReportLayout::placeBand(const Band& band, QPointF origin)
{
    if (countingOnly_)
        return;
    for (const Element& element : band.elements)
        placeElement(element, origin);
}

QVariant ReportLayout::fieldValue(const Element& element) const
{
    Pipeline* pipeline = pipelines_.find(element.pipeline);
    if (!pipeline)
        return {};
    if (pipeline == main_ && (useSnapshot_ || main_->eof()))
        return snapshot_.value(element.field.toUpper());
    return pipeline->value(element.field);
}

QString ReportLayout::systemText(const Element& element) const
{
    const QString format = element.format;
    switch (element.system) {
    case SystemKind::PageNumber:
        return QString::number(document_.pages.size());
    case SystemKind::PageCount:
        return knownTotals_ ? QString::number(knownTotals_->first) : QString(); // else written in the second pass
    case SystemKind::TotalRowCount:
        return knownTotals_ ? QString::number(knownTotals_->second) : QString();
    case SystemKind::PrintDate:
        return ValueText::toText(QVariant(printedAt_.date()), format, dates_);
    case SystemKind::PrintTime:
        return printedAt_.time().toString(format.isEmpty() ? QStringLiteral("HH:mm:ss") : format);
    case SystemKind::PrintDateTime:
        if (!format.isEmpty())
            return printedAt_.toString(format);
        return ValueText::toText(QVariant(printedAt_.date()), {}, dates_) + QLatin1Char(' ') +
               printedAt_.time().toString(QStringLiteral("HH:mm:ss"));
    case SystemKind::RowCount:
        return QString::number(rows_);
    case SystemKind::GroupRowCount:
        return QString::number(groupLevel_ >= 0 ? groupRows_[static_cast<size_t>(groupLevel_)] : rows_);
    }
    return {};
}

void ReportLayout::addText(const Element& element, QPointF origin, const QString& text, const QVariant& number)
{
    TextItem item;
    item.box = element.box.translated(origin);
    item.text = fitter_.fit(text, element.font, item.box.size(), element.overflow == Overflow::Wrap);
    item.font = element.font;
    item.color = element.color;
    item.background = element.background;
    item.alignment = element.alignment;
    item.wordWrap = element.overflow == Overflow::Wrap;
    item.value = number;
    document_.pages.back().items.emplace_back(std::move(item));
}

void ReportLayout::placeElement(const Element& element, QPointF origin)
{
    std::vector<PageItem>& items = document_.pages.back().items;
    switch (element.kind) {
    case ElementKind::Label:
        addText(element, origin, element.text);
        break;
    case ElementKind::Field: {
        const QVariant value = fieldValue(element);
        addText(element, origin, ValueText::toText(value, element.format, dates_), ValueText::numberOf(value));
        break;
    }
    case ElementKind::SystemValue: {
        const bool total = element.system == SystemKind::PageCount || element.system == SystemKind::TotalRowCount;
        const bool counts = element.system == SystemKind::RowCount || element.system == SystemKind::GroupRowCount ||
                            element.system == SystemKind::PageNumber || (total && knownTotals_);
        const QString text = systemText(element);
        addText(element, origin, text, counts ? QVariant(text.toLongLong()) : QVariant());
        if (total && !knownTotals_)
            deferred_.push_back({document_.pages.size() - 1, items.size() - 1, &element});
        break;
    }
    case ElementKind::Image: {
        const QVariant value = fieldValue(element);
        // A blob that is no image leaves the box empty.
        QImage image;
        if (value.typeId() == QMetaType::QByteArray)
            image = QImage::fromData(value.toByteArray());
        items.emplace_back(ImageItem{element.box.translated(origin), image});
        break;
    }
    case ElementKind::Line:
        items.emplace_back(LineItem{element.box.topLeft() + origin, element.box.bottomRight() + origin,
                                    element.penWidth, element.color});
        break;
    case ElementKind::Rect:
        items.emplace_back(RectItem{element.box.translated(origin), element.penWidth, element.color, element.fill});
        break;
    }
}

void ReportLayout::takeSnapshot()
{
    for (const QString& field : std::as_const(snapshotFields_))
        snapshot_[field] = main_->value(field);
}

void ReportLayout::resolveDeferred()
{
    const QString pages = QString::number(document_.pages.size());
    const QString rows = QString::number(rows_);
    for (const Deferred& later : deferred_) {
        auto& item = std::get<TextItem>(document_.pages[later.page].items[later.item]);
        const QString& text = later.element->system == SystemKind::PageCount ? pages : rows;
        item.text = fitter_.fit(text, later.element->font, item.box.size(), item.wordWrap);
        item.value = text.toLongLong();
    }
}

Document ReportLayout::run()
{
    start();
    finish();
    return std::move(document_);
}

void ReportLayout::start()
{
    document_ = Document{};
    document_.title = layout_.title;
    deferred_.clear();
    snapshot_.clear();
    rows_ = 0;
    finished_ = false;
    for (Pipeline* pipeline : pipelines_.all())
        pipeline->first();
    if (!main_ || (main_->eof() && layout_.noData == NoDataBehaviour::BlankPage)) {
        document_.pages.push_back(Page{layout_.page.size(), {}});
        finished_ = true;
        return;
    }
    groupRows_.assign(layout_.groups.size(), 0);
    groupValues_.assign(layout_.groups.size(), QVariant());
    startPage();
    if (!main_->eof())
        headersFrom(0);
}

size_t ReportLayout::finishedPages() const
{
    if (finished_)
        return document_.pages.size();
    return document_.pages.empty() ? 0 : document_.pages.size() - 1;
}

void ReportLayout::advanceWhile(const std::function<bool()>& more)
{
    while (!finished_ && more()) {
        if (main_->eof())
            end();
        else
            placeRow();
    }
}

void ReportLayout::advancePages(size_t pages)
{
    const size_t target = finishedPages() + pages;
    advanceWhile([&] { return finishedPages() < target; });
}

void ReportLayout::advanceFor(std::chrono::nanoseconds budget)
{
    // Every slice lays at least one row out, so that slices always get on.
    QElapsedTimer clock;
    clock.start();
    bool first = true;
    advanceWhile([&] { return std::exchange(first, false) || clock.nsecsElapsed() < budget.count(); });
}

void ReportLayout::finish()
{
    advanceWhile([] { return true; });
}

void ReportLayout::headersFrom(size_t level)
{
    const size_t groupCount = layout_.groups.size();
    for (size_t g = level; g < groupCount; ++g) {
        groupRows_[g] = 0;
        groupValues_[g] = main_->value(layout_.groups[g].field);
        if (const auto& header = layout_.groups[g].header) {
            // A header never ends a column: it keeps the next header or row with it.
            double following = layout_.detail ? layout_.detail->height : 0.0;
            for (size_t inner = g + 1; inner < groupCount; ++inner)
                if (layout_.groups[inner].header)
                    following += layout_.groups[inner].header->height;
            groupLevel_ = static_cast<int>(g);
            placeColumnBand(*header, following);
        }
    }
    groupLevel_ = -1;
}

void ReportLayout::footersDownTo(size_t level)
{
    useSnapshot_ = true;
    for (size_t g = layout_.groups.size(); g-- > level;) {
        groupLevel_ = static_cast<int>(g);
        if (const auto& footer = layout_.groups[g].footer)
            placeColumnBand(*footer);
    }
    groupLevel_ = -1;
    useSnapshot_ = false;
}

void ReportLayout::placeRow()
{
    ++rows_;
    for (qint64& count : groupRows_)
        ++count;
    if (layout_.detail)
        placeColumnBand(*layout_.detail);
    takeSnapshot();
    main_->next();
    const size_t groupCount = layout_.groups.size();
    size_t changed = groupCount;
    if (main_->eof()) {
        changed = 0;
    } else {
        for (size_t g = 0; g < groupCount; ++g)
            if (main_->value(layout_.groups[g].field) != groupValues_[g]) {
                changed = g;
                break;
            }
    }
    if (changed < groupCount) {
        footersDownTo(changed);
        if (!main_->eof())
            headersFrom(changed);
    }
}

void ReportLayout::end()
{
    if (layout_.summary) {
        useSnapshot_ = true;
        // The summary runs across the page below the lowest column.
        y_ = lowest_;
        if (y_ + layout_.summary->height > bottomLimit() + 1e-6) {
            finishPage();
            startPage();
        }
        placeBand(*layout_.summary, {layout_.page.marginLeft, y_});
        y_ += layout_.summary->height;
    }
    useSnapshot_ = true;
    finishPage();
    useSnapshot_ = false;
    resolveDeferred();
    finished_ = true;
}

} // namespace report
