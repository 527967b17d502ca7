#include "report/Report.h"

#include "report/RecordingPipeline.h"
#include "report/ReplayPipeline.h"
#include "report/ReportLayout.h"
#include "report/TemplateError.h"
#include "report/TemplateLoader.h"

namespace report {

void Report::loadFromFile(const QString& path)
{
    layout_ = TemplateLoader::loadFile(path);
}

bool Report::hasLabel(const QString& name) const
{
    return const_cast<ReportTemplate&>(layout_).findLabel(name) != nullptr;
}

void Report::setLabelCaption(const QString& name, const QString& caption)
{
    Element* label = layout_.findLabel(name);
    if (!label)
        throw TemplateError(layout_.fileName, 0, QStringLiteral("o modelo não tem o rótulo \"%1\"").arg(name));
    label->text = caption;
}

void Report::checkBindings() const
{
    auto requirePipeline = [this](const QString& name, const SourcePosition& at) {
        Pipeline* pipeline = pipelines_.find(name);
        if (!pipeline)
            throw TemplateError(at.file, at.line, QStringLiteral("fonte de dados desconhecida \"%1\"").arg(name));
        return pipeline;
    };
    auto requireField = [](Pipeline* pipeline, const QString& pipelineName, const QString& field,
                           const SourcePosition& at) {
        if (!pipeline->hasField(field))
            throw TemplateError(at.file, at.line,
                                QStringLiteral("a fonte de dados \"%1\" não tem o campo \"%2\"").arg(pipelineName, field));
    };
    Pipeline* main = requirePipeline(layout_.pipeline, layout_.position);
    for (const Group& group : layout_.groups)
        requireField(main, layout_.pipeline, group.field, group.position);
    for (const Band* band : layout_.bands())
        for (const Element& element : band->elements) {
            if (element.kind == ElementKind::Field || element.kind == ElementKind::Image)
                requireField(requirePipeline(element.pipeline, element.position), element.pipeline, element.field,
                             element.position);
            else if (element.kind == ElementKind::SystemValue && !element.pipeline.isEmpty())
                requirePipeline(element.pipeline, element.position);
        }
}

Document Report::run(const QDateTime& printedAt)
{
    checkBindings();
    return ReportLayout(layout_, pipelines_, printedAt, dates_).run();
}

QStringList Report::mainFieldsRead() const
{
    const Pipeline* main = pipelines_.find(layout_.pipeline);
    QStringList fields;
    auto add = [&fields](const QString& field) {
        if (!fields.contains(field, Qt::CaseInsensitive))
            fields << field;
    };
    for (const Group& group : layout_.groups)
        add(group.field);
    for (const Band* band : layout_.bands())
        for (const Element& element : band->elements)
            if ((element.kind == ElementKind::Field || element.kind == ElementKind::Image) &&
                pipelines_.find(element.pipeline) == main)
                add(element.field);
    return fields;
}

int Report::runPageByPage(const PageSink& sink, const QDateTime& printedAt)
{
    checkBindings();
    Pipeline* main = pipelines_.find(layout_.pipeline);

    RecordedRows rows(mainFieldsRead());
    RecordingPipeline recording(*main, rows);
    PipelineSet counting = pipelines_;
    counting.add(layout_.pipeline, &recording);
    ReportLayout counter(layout_, counting, printedAt, dates_);
    counter.setCountingOnly(true);
    const qint64 pageCount = static_cast<qint64>(counter.run().pages.size());

    ReplayPipeline replay(rows);
    PipelineSet printing = pipelines_;
    printing.add(layout_.pipeline, &replay);
    ReportLayout printer(layout_, printing, printedAt, dates_);
    printer.setKnownTotals(pageCount, counter.rowCount());
    int number = 0;
    const int count = static_cast<int>(pageCount);
    printer.setPageSink([&](Page&& page) { sink(std::move(page), ++number, count); });
    Document unfinished = printer.run();
    // A report without rows may end on a page no band finished.
    for (size_t i = static_cast<size_t>(number); i < unfinished.pages.size(); ++i)
        sink(std::move(unfinished.pages[i]), ++number, count);
    return number;
}

std::unique_ptr<ReportLayout> Report::start(const QDateTime& printedAt)
{
    checkBindings();
    auto layout = std::make_unique<ReportLayout>(layout_, pipelines_, printedAt, dates_);
    layout->start();
    return layout;
}

} // namespace report
