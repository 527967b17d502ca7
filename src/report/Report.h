#pragma once

#include "core/DateFormat.h"
#include "report/PipelineSet.h"
#include "report/ReportLayout.h"
#include "report/ReportTemplate.h"

#include <QDateTime>

#include <functional>
#include <memory>

namespace report {

// A report: a layout (from a template file or built in) bound by name to the
// pipelines the program offers, with labels whose captions the program sets
// before it runs.
class Report {
public:
    void addPipeline(const QString& name, Pipeline* pipeline) { pipelines_.add(name, pipeline); }

    // Replaces the whole layout with the template in the file; on failure
    // (TemplateError) the previous layout stays.
    void loadFromFile(const QString& path);
    void setLayout(ReportTemplate layout) { layout_ = std::move(layout); }
    const ReportTemplate& layout() const { return layout_; }
    // How dates without a format of their own are printed (day/month/year unless set).
    void setDateFormat(core::DateFormat dates) { dates_ = std::move(dates); }

    bool hasLabel(const QString& name) const;
    // Raises TemplateError when the layout holds no label of that name.
    void setLabelCaption(const QString& name, const QString& caption);

    // Checks that every pipeline and field the layout names exists (raising
    // TemplateError with the file and line of the first that does not), then
    // lays the pages out, reading each pipeline from its first row.
    Document run(const QDateTime& printedAt = QDateTime::currentDateTime());
    // The same checks, then a layout started and left to its caller to run a
    // slice at a time. The report (its layout and pipelines) must outlive it.
    std::unique_ptr<ReportLayout> start(const QDateTime& printedAt = QDateTime::currentDateTime());
    void checkBindings() const;

    // The same pages as run(), handed one at a time to a writer that takes
    // them so, for reports too long to hold: the main pipeline is read once
    // (the fields the layout prints are kept, packed), a first pass counts
    // the pages and rows, a second gives each finished page, with those
    // counts printed, to `sink` and forgets it. Returns the page count.
    using PageSink = std::function<void(Page&& page, int number, int count)>;
    int runPageByPage(const PageSink& sink, const QDateTime& printedAt = QDateTime::currentDateTime());

private:
    // The main pipeline's fields the layout reads.
    QStringList mainFieldsRead() const;

    ReportTemplate layout_;
    PipelineSet pipelines_;
    core::DateFormat dates_ = core::DateFormat::dayMonthYear();
};

} // namespace report
