#include "report/ReportTemplate.h"

namespace report {

std::vector<Band*> ReportTemplate::bands()
{
    std::vector<Band*> all;
    auto add = [&all](std::optional<Band>& band) {
        if (band)
            all.push_back(&*band);
    };
    add(titleBand);
    add(pageHeader);
    for (Group& group : groups) {
        add(group.header);
        add(group.footer);
    }
    add(detail);
    add(pageFooter);
    add(summary);
    return all;
}

std::vector<const Band*> ReportTemplate::bands() const
{
    std::vector<const Band*> all;
    for (Band* band : const_cast<ReportTemplate*>(this)->bands())
        all.push_back(band);
    return all;
}

Element* ReportTemplate::findLabel(const QString& name)
{
    for (Band* band : bands())
        for (Element& element : band->elements)
            if (element.kind == ElementKind::Label && element.name.compare(name, Qt::CaseInsensitive) == 0)
                return &element;
    return nullptr;
}

} // namespace report
