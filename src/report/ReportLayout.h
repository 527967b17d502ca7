#pragma once

#include "core/DateFormat.h"
#include "report/PipelineSet.h"
#include "report/ReportTemplate.h"
#include "report/TextFitter.h"

#include <QDateTime>
#include <QHash>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace report {

// Lays a template out over its pipelines into pages, reading the rows once,
// front to back. Values known only at the end (page count, total rows) are
// written into their places in a second pass over the finished pages; until
// the layout ends those texts are empty.
//
// The layout runs to the end at once (run) or a slice at a time: start, then
// advance until some more pages are finished or a time has passed, reading
// the finished pages as they come, until finished(). The template and the
// pipelines must outlive the layout.
class ReportLayout {
public:
    ReportLayout(const ReportTemplate& layout, const PipelineSet& pipelines, QDateTime printedAt,
                 core::DateFormat dates);

    // The whole report: start, then lay out to the end.
    Document run();

    // Reads each pipeline from its first row and lays the first page out up
    // to its first row.
    void start();
    // Lays rows out until `pages` more pages are finished (or the report ends).
    void advancePages(size_t pages);
    // Lays rows out until `budget` has passed (checked between rows, after
    // the first) or the report ends.
    void advanceFor(std::chrono::nanoseconds budget);
    // Lays the rest out.
    void finish();
    bool finished() const { return finished_; }

    // The pages laid out so far: every page but the last is finished while the
    // layout runs; all of them once it has finished.
    const Document& document() const { return document_; }
    size_t finishedPages() const;
    // What the document covers, carried into it for the devices.
    void setSubject(const QString& subject) { document_.subject = subject; }

    // For writers that take the report one page at a time. A counting run
    // places the bands and no items (its pages are empty), to learn the page
    // and row counts; a run given those counts prints them where they are
    // asked for at once and hands every finished page to the sink, keeping
    // an empty page in its place.
    using PageSink = std::function<void(Page&& page)>;
    void setCountingOnly(bool counting) { countingOnly_ = counting; }
    void setKnownTotals(qint64 pages, qint64 rows) { knownTotals_ = {pages, rows}; }
    void setPageSink(PageSink sink) { sink_ = std::move(sink); }
    // Rows printed by the last run.
    qint64 rowCount() const { return rows_; }

private:
    struct Deferred {
        size_t page;
        size_t item;
        const Element* element;
    };

    void startPage();
    void finishPage();
    double bottomLimit() const;
    double columnWidth() const;
    // Moves to the next column or page when `needed` mm do not fit below.
    void makeRoom(double needed);
    void placeColumnBand(const Band& band, double keepWithNext = 0.0);
    void placeBand(const Band& band, QPointF origin);
    void placeElement(const Element& element, QPointF origin);
    void addText(const Element& element, QPointF origin, const QString& text, const QVariant& number = {});
    QVariant fieldValue(const Element& element) const;
    QString systemText(const Element& element) const;
    void takeSnapshot();
    void resolveDeferred();
    void advanceWhile(const std::function<bool()>& more);
    // One row: its detail band, then the group footers and headers its successor calls for.
    void placeRow();
    void headersFrom(size_t level);
    void footersDownTo(size_t level);
    // The summary and the last page footer; the deferred values.
    void end();

    const ReportTemplate& layout_;
    const PipelineSet& pipelines_;
    QDateTime printedAt_;
    core::DateFormat dates_;
    Pipeline* main_ = nullptr;
    TextFitter fitter_;
    Document document_;
    // Values of the last printed row, read by footers after the pipeline moved on.
    QHash<QString, QVariant> snapshot_;
    QStringList snapshotFields_;
    bool useSnapshot_ = false;
    std::vector<Deferred> deferred_;
    double y_ = 0.0;
    double columnTop_ = 0.0;
    double lowest_ = 0.0; // lowest column end on the page
    int column_ = 0;
    qint64 rows_ = 0;
    std::vector<qint64> groupRows_;
    std::vector<QVariant> groupValues_; // each group's field on its running rows
    bool finished_ = false;
    int groupLevel_ = -1; // the group whose band is being placed
    bool countingOnly_ = false;
    std::optional<std::pair<qint64, qint64>> knownTotals_; // pages, rows
    PageSink sink_;
};

} // namespace report
