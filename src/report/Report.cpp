#include "report/Report.h"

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

std::unique_ptr<ReportLayout> Report::start(const QDateTime& printedAt)
{
    checkBindings();
    auto layout = std::make_unique<ReportLayout>(layout_, pipelines_, printedAt, dates_);
    layout->start();
    return layout;
}

} // namespace report
