#pragma once

#include "report/export/ExportDevice.h"

namespace report {

// Rich Text Format: one document, a section (new page) per page. Each
// printed line is a table row of exact height whose cells sit at the
// horizontal positions of its texts, so texts keep their place on the page
// while word processors still read them as text; horizontal lines are
// rows with a top border, images PNG pictures inside their cells. Fonts,
// bold, italic and colours are kept.
class RtfDevice : public ExportDevice {
public:
    QString formatName() const override { return QStringLiteral("RTF"); }
    QString extension() const override { return QStringLiteral("rtf"); }
    void writeToDevice(const Document& document, QIODevice& device) const override;
};

} // namespace report
