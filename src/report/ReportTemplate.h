#pragma once

// A report template as loaded from its file: page setup, columns, bands and
// the elements in them. Pure data; the loader fills it, the layout reads it.
//
// Positions and sizes are millimetres; element positions are relative to the
// top-left corner of their band (inside the page margins, or the column).

#include "report/PageModel.h"

#include <QString>

#include <optional>
#include <vector>

namespace report {

struct PageSetup {
    QSizeF paper{210.0, 297.0}; // portrait size, mm
    bool landscape = false;
    double marginLeft = 6.35;
    double marginTop = 6.35;
    double marginRight = 6.35;
    double marginBottom = 6.35;

    QSizeF size() const { return landscape ? paper.transposed() : paper; }
};

// Where a value comes from, for the template's error messages.
struct SourcePosition {
    QString file;
    qint64 line = 0;
};

enum class ElementKind { Label, Field, SystemValue, Image, Line, Rect };
// RowCount: rows printed up to the band; TotalRowCount: rows of the whole
// report (known after layout, like PageCount); GroupRowCount: rows of the
// current group.
enum class SystemKind { PageNumber, PageCount, PrintDate, PrintTime, PrintDateTime, RowCount, TotalRowCount, GroupRowCount };
enum class Overflow { Cut, Wrap };

struct Element {
    ElementKind kind = ElementKind::Label;
    SourcePosition position;
    QString name;       // labels: the name a caption is set by at run time
    QRectF box;         // lines: from top-left to bottom-right
    // Texts
    QString text;       // label caption; prefix of fields and system values is a separate label
    QString pipeline;   // fields, images, row counts
    QString field;
    QString format;     // dates and times: Qt date-time format of the value
    SystemKind system = SystemKind::PageNumber;
    FontSpec font;
    QColor color = Qt::black;
    QColor background;  // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Overflow overflow = Overflow::Cut;
    // Lines and rectangles
    double penWidth = 0.2;
    QColor fill;
};

enum class BandKind { Title, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, Summary };

struct Band {
    BandKind kind = BandKind::Detail;
    double height = 0.0;
    SourcePosition position;
    std::vector<Element> elements;
};

// Rows of the report's pipeline are grouped on one field: a new group starts
// when its value changes.
struct Group {
    QString field;
    SourcePosition position;
    std::optional<Band> header;
    std::optional<Band> footer;
};

struct Columns {
    int count = 1;
    double width = 0.0; // 0: the width between the margins divided by count
};

enum class NoDataBehaviour { BlankPage, AllBands };

struct ReportTemplate {
    QString fileName;
    QString name;
    QString title;        // document title of printed and exported files
    QString pipeline;     // the pipeline whose rows make the detail
    SourcePosition position;
    PageSetup page;
    Columns columns;
    NoDataBehaviour noData = NoDataBehaviour::BlankPage;
    std::optional<Band> titleBand;
    std::optional<Band> pageHeader;
    std::vector<Group> groups; // outermost first
    std::optional<Band> detail;
    std::optional<Band> pageFooter;
    std::optional<Band> summary;

    // Every band, for walks over all elements.
    std::vector<Band*> bands();
    std::vector<const Band*> bands() const;
    Element* findLabel(const QString& name);
};

} // namespace report
