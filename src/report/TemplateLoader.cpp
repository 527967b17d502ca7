#include "report/TemplateLoader.h"

#include "core/RegularFile.h"
#include "report/TemplateError.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>

#include <cmath>

namespace report {
namespace {

class Reader {
public:
    Reader(QIODevice& device, const QString& name) : xml_(&device), name_(name) {}

    ReportTemplate read()
    {
        ReportTemplate result;
        result.fileName = name_;
        if (!nextElement())
            fail(QStringLiteral("o arquivo não contém um modelo (elemento <report>)"));
        if (xml_.name() != QLatin1String("report"))
            fail(QStringLiteral("o elemento principal deve ser <report>, não <%1>").arg(xml_.name()));
        readReport(result);
        // Anything after </report> other than comments and blanks is malformed.
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement())
                fail(QStringLiteral("elemento <%1> depois do fim do modelo").arg(xml_.name()));
        }
        checkXml();
        return result;
    }

private:
    [[noreturn]] void fail(const QString& reason) const { throw TemplateError(name_, xml_.lineNumber(), reason); }

    void checkXml() const
    {
        if (xml_.hasError())
            fail(QStringLiteral("XML malformado (%1)").arg(xml_.errorString()));
    }

    // Moves to the next start element inside the current one; false at its end.
    bool nextElement()
    {
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement())
                return true;
            if (xml_.isEndElement())
                return false;
            if (xml_.isCharacters() && !xml_.isWhitespace())
                fail(QStringLiteral("texto solto \"%1\" fora de um atributo").arg(xml_.text().toString().left(40)));
        }
        checkXml();
        fail(QStringLiteral("o arquivo termina antes do fim do modelo"));
    }

    SourcePosition here() const { return {name_, xml_.lineNumber()}; }

    void allow(std::initializer_list<const char*> names)
    {
        QSet<QString> allowed;
        for (const char* n : names)
            allowed.insert(QString::fromLatin1(n));
        for (const QXmlStreamAttribute& attribute : xml_.attributes())
            if (!allowed.contains(attribute.name().toString()))
                fail(QStringLiteral("atributo desconhecido \"%1\" em <%2>").arg(attribute.name(), xml_.name()));
    }

    bool has(const char* attribute) const { return xml_.attributes().hasAttribute(QLatin1String(attribute)); }

    QString text(const char* attribute, bool required = false, const QString& fallback = {}) const
    {
        if (!has(attribute)) {
            if (required)
                fail(QStringLiteral("falta o atributo \"%1\" em <%2>").arg(QLatin1String(attribute), xml_.name()));
            return fallback;
        }
        return xml_.attributes().value(QLatin1String(attribute)).toString();
    }

    double number(const char* attribute, bool required, double fallback = 0.0, bool allowNegative = false) const
    {
        if (!has(attribute)) {
            if (required)
                text(attribute, true);
            return fallback;
        }
        const QString value = text(attribute);
        bool ok = false;
        const double result = value.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(result))
            fail(QStringLiteral("o atributo \"%1\" deve ser um número, não \"%2\"").arg(QLatin1String(attribute), value));
        if (!allowNegative && result < 0)
            fail(QStringLiteral("o atributo \"%1\" não pode ser negativo (%2)").arg(QLatin1String(attribute), value));
        if (std::abs(result) > 10000)
            fail(QStringLiteral("o atributo \"%1\" está fora da página (%2 mm)").arg(QLatin1String(attribute), value));
        return result;
    }

    bool flag(const char* attribute) const
    {
        const QString value = text(attribute, false, QStringLiteral("false"));
        if (value == QLatin1String("true"))
            return true;
        if (value == QLatin1String("false"))
            return false;
        fail(QStringLiteral("o atributo \"%1\" deve ser true ou false, não \"%2\"").arg(QLatin1String(attribute), value));
    }

    QColor color(const char* attribute, const QColor& fallback) const
    {
        if (!has(attribute))
            return fallback;
        const QString value = text(attribute);
        QColor result = QColor::fromString(value);
        if (!result.isValid())
            fail(QStringLiteral("cor inválida \"%1\" no atributo \"%2\"").arg(value, QLatin1String(attribute)));
        return result;
    }

    template <typename T>
    T choice(const char* attribute, std::initializer_list<std::pair<const char*, T>> choices, T fallback) const
    {
        if (!has(attribute))
            return fallback;
        const QString value = text(attribute);
        QStringList names;
        for (const auto& [name, result] : choices) {
            if (value == QLatin1String(name))
                return result;
            names << QString::fromLatin1(name);
        }
        fail(QStringLiteral("valor \"%1\" inválido no atributo \"%2\" (use %3)")
                 .arg(value, QLatin1String(attribute), names.join(QStringLiteral(", "))));
    }

    void noChildren()
    {
        if (nextElement())
            fail(QStringLiteral("elemento <%1> inesperado aqui").arg(xml_.name()));
    }

    void readReport(ReportTemplate& result)
    {
        allow({"name", "title", "pipeline", "noData"});
        result.position = here();
        result.name = text("name");
        result.title = text("title");
        result.pipeline = text("pipeline", true);
        result.noData = choice<NoDataBehaviour>(
            "noData", {{"blankPage", NoDataBehaviour::BlankPage}, {"allBands", NoDataBehaviour::AllBands}},
            NoDataBehaviour::BlankPage);
        bool pageSeen = false;
        while (nextElement()) {
            const QStringView tag = xml_.name();
            if (tag == QLatin1String("page")) {
                once(pageSeen);
                readPage(result.page);
            } else if (tag == QLatin1String("columns")) {
                allow({"count", "width"});
                const double count = number("count", true);
                if (count < 1 || count > 50 || count != std::floor(count))
                    fail(QStringLiteral("o número de colunas deve ser um inteiro de 1 a 50"));
                result.columns.count = static_cast<int>(count);
                result.columns.width = number("width", false);
                noChildren();
            } else if (tag == QLatin1String("title")) {
                readBand(result.titleBand, BandKind::Title);
            } else if (tag == QLatin1String("pageHeader")) {
                readBand(result.pageHeader, BandKind::PageHeader);
            } else if (tag == QLatin1String("group")) {
                readGroup(result);
            } else if (tag == QLatin1String("detail")) {
                readBand(result.detail, BandKind::Detail);
            } else if (tag == QLatin1String("pageFooter")) {
                readBand(result.pageFooter, BandKind::PageFooter);
            } else if (tag == QLatin1String("summary")) {
                readBand(result.summary, BandKind::Summary);
            } else {
                fail(QStringLiteral("faixa desconhecida <%1> (use page, columns, title, pageHeader, group, detail, "
                                    "pageFooter, summary)")
                         .arg(tag));
            }
        }
        checkSpace(result);
    }

    void once(bool& seen)
    {
        if (seen)
            fail(QStringLiteral("<%1> aparece mais de uma vez").arg(xml_.name()));
        seen = true;
    }

    void readPage(PageSetup& page)
    {
        allow({"paper", "width", "height", "orientation", "marginLeft", "marginTop", "marginRight", "marginBottom"});
        const QString paper = text("paper", false, QStringLiteral("A4"));
        if (paper == QLatin1String("A4"))
            page.paper = {210.0, 297.0};
        else if (paper == QLatin1String("Letter"))
            page.paper = {215.9, 279.4};
        else if (paper == QLatin1String("Legal"))
            page.paper = {215.9, 355.6};
        else if (paper == QLatin1String("custom"))
            page.paper = {number("width", true), number("height", true)};
        else
            fail(QStringLiteral("papel desconhecido \"%1\" (use A4, Letter, Legal ou custom)").arg(paper));
        if (page.paper.width() < 20 || page.paper.height() < 20)
            fail(QStringLiteral("o papel deve medir ao menos 20 mm de cada lado"));
        page.landscape = choice<bool>("orientation", {{"portrait", false}, {"landscape", true}}, false);
        page.marginLeft = number("marginLeft", false, page.marginLeft);
        page.marginTop = number("marginTop", false, page.marginTop);
        page.marginRight = number("marginRight", false, page.marginRight);
        page.marginBottom = number("marginBottom", false, page.marginBottom);
        noChildren();
    }

    void readGroup(ReportTemplate& result)
    {
        allow({"field"});
        Group group;
        group.position = here();
        group.field = text("field", true);
        while (nextElement()) {
            if (xml_.name() == QLatin1String("groupHeader"))
                readBand(group.header, BandKind::GroupHeader);
            else if (xml_.name() == QLatin1String("groupFooter"))
                readBand(group.footer, BandKind::GroupFooter);
            else
                fail(QStringLiteral("faixa desconhecida <%1> num grupo (use groupHeader, groupFooter)").arg(xml_.name()));
        }
        result.groups.push_back(std::move(group));
    }

    void readBand(std::optional<Band>& slot, BandKind kind)
    {
        if (slot)
            fail(QStringLiteral("a faixa <%1> aparece mais de uma vez").arg(xml_.name()));
        allow({"height"});
        Band band;
        band.kind = kind;
        band.position = here();
        band.height = number("height", true);
        // A detail of no height would put every row on the first page.
        if (kind == BandKind::Detail && band.height == 0)
            fail(QStringLiteral("a faixa <detail> deve ter altura maior que zero (%1)").arg(text("height")));
        while (nextElement())
            band.elements.push_back(readElement());
        slot = std::move(band);
    }

    void readBox(Element& element)
    {
        element.box = QRectF(number("x", true), number("y", true), number("width", true), number("height", true));
    }

    void readText(Element& element)
    {
        element.font.family = text("font", false, element.font.family);
        element.font.pointSize = number("size", false, element.font.pointSize);
        if (element.font.pointSize < 1 || element.font.pointSize > 200)
            fail(QStringLiteral("tamanho de letra fora de 1 a 200 pontos"));
        element.font.bold = flag("bold");
        element.font.italic = flag("italic");
        element.font.underline = flag("underline");
        element.color = color("color", Qt::black);
        element.background = color("background", QColor());
        const Qt::Alignment horizontal = choice<Qt::Alignment>(
            "align", {{"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}}, Qt::AlignLeft);
        const Qt::Alignment vertical = choice<Qt::Alignment>(
            "valign", {{"top", Qt::AlignTop}, {"center", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}},
            Qt::AlignVCenter);
        element.alignment = horizontal | vertical;
        element.overflow = choice<Overflow>("overflow", {{"cut", Overflow::Cut}, {"wrap", Overflow::Wrap}}, Overflow::Cut);
    }

    Element readElement()
    {
        Element element;
        element.position = here();
        const QStringView tag = xml_.name();
        if (tag == QLatin1String("label")) {
            allow({"name", "text", "x", "y", "width", "height", "font", "size", "bold", "italic", "underline", "color",
                   "background", "align", "valign", "overflow"});
            element.kind = ElementKind::Label;
            element.name = text("name");
            element.text = text("text");
            readBox(element);
            readText(element);
        } else if (tag == QLatin1String("field")) {
            allow({"pipeline", "field", "format", "x", "y", "width", "height", "font", "size", "bold", "italic",
                   "underline", "color", "background", "align", "valign", "overflow"});
            element.kind = ElementKind::Field;
            element.pipeline = text("pipeline", true);
            element.field = text("field", true);
            element.format = text("format");
            readBox(element);
            readText(element);
        } else if (tag == QLatin1String("system")) {
            allow({"value", "pipeline", "format", "x", "y", "width", "height", "font", "size", "bold", "italic",
                   "underline", "color", "background", "align", "valign", "overflow"});
            element.kind = ElementKind::SystemValue;
            if (!has("value"))
                text("value", true);
            element.system = choice<SystemKind>("value",
                                                {{"pageNumber", SystemKind::PageNumber},
                                                 {"pageCount", SystemKind::PageCount},
                                                 {"printDate", SystemKind::PrintDate},
                                                 {"printTime", SystemKind::PrintTime},
                                                 {"printDateTime", SystemKind::PrintDateTime},
                                                 {"rowCount", SystemKind::RowCount},
                                                 {"totalRowCount", SystemKind::TotalRowCount},
                                                 {"groupRowCount", SystemKind::GroupRowCount}},
                                                SystemKind::PageNumber);
            element.pipeline = text("pipeline");
            element.format = text("format");
            readBox(element);
            readText(element);
        } else if (tag == QLatin1String("image")) {
            allow({"pipeline", "field", "x", "y", "width", "height"});
            element.kind = ElementKind::Image;
            element.pipeline = text("pipeline", true);
            element.field = text("field", true);
            readBox(element);
        } else if (tag == QLatin1String("line")) {
            allow({"x1", "y1", "x2", "y2", "width", "color"});
            element.kind = ElementKind::Line;
            element.box = QRectF(QPointF(number("x1", true), number("y1", true)),
                                 QPointF(number("x2", true), number("y2", true)));
            element.penWidth = number("width", false, 0.2);
            element.color = color("color", Qt::black);
        } else if (tag == QLatin1String("rect")) {
            allow({"x", "y", "width", "height", "penWidth", "color", "fill"});
            element.kind = ElementKind::Rect;
            readBox(element);
            element.penWidth = number("penWidth", false, 0.2);
            element.color = color("color", Qt::black);
            element.fill = color("fill", QColor());
        } else {
            fail(QStringLiteral("elemento desconhecido <%1> (use label, field, system, image, line, rect)").arg(tag));
        }
        noChildren();
        return element;
    }

    // The bands that share a page must leave room for at least one detail.
    void checkSpace(const ReportTemplate& result) const
    {
        const QSizeF size = result.page.size();
        const double width = size.width() - result.page.marginLeft - result.page.marginRight;
        double height = size.height() - result.page.marginTop - result.page.marginBottom;
        if (width <= 0 || height <= 0)
            throw TemplateError(name_, result.position.line, QStringLiteral("as margens não deixam espaço na página"));
        auto bandHeight = [](const std::optional<Band>& band) { return band ? band->height : 0.0; };
        height -= bandHeight(result.titleBand) + bandHeight(result.pageHeader) + bandHeight(result.pageFooter);
        double groups = 0;
        for (const Group& group : result.groups)
            groups += bandHeight(group.header);
        if (height < groups + bandHeight(result.detail))
            throw TemplateError(name_, result.position.line,
                                QStringLiteral("as faixas são mais altas que a página (sobram %1 mm)").arg(height, 0, 'f', 1));
        if (result.columns.count * result.columns.width > width + 0.01)
            throw TemplateError(name_, result.position.line,
                                QStringLiteral("as colunas não cabem entre as margens (%1 mm)").arg(width, 0, 'f', 2));
    }

    QXmlStreamReader xml_;
    QString name_;
};

} // namespace

ReportTemplate TemplateLoader::load(QIODevice& device, const QString& name)
{
    return Reader(device, name).read();
}

ReportTemplate TemplateLoader::loadFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw TemplateError(QStringLiteral("Arquivo não encontrado: ") + info.absoluteFilePath());
    if (info.isDir())
        throw TemplateError(path, 0, QStringLiteral("é uma pasta, não um arquivo"));
    if (info.size() > maxFileSize)
        throw TemplateError(path, 0,
                            QStringLiteral("arquivo grande demais para um modelo (%1 bytes; o limite é %2 bytes)")
                                .arg(info.size())
                                .arg(maxFileSize));
    // Only a regular file is read: a FIFO or a device put in the template's
    // place would block the window or never end.
    QByteArray content;
    const QString reason = core::RegularFile::read(path, content);
    if (!reason.isEmpty())
        throw TemplateError(path, 0, QStringLiteral("não foi possível ler o arquivo (%1)").arg(reason));
    if (content.size() > maxFileSize)
        throw TemplateError(path, 0,
                            QStringLiteral("arquivo grande demais para um modelo (%1 bytes; o limite é %2 bytes)")
                                .arg(content.size())
                                .arg(maxFileSize));
    if (content.isEmpty())
        throw TemplateError(path, 0, QStringLiteral("o arquivo está vazio"));
    QBuffer file(&content);
    file.open(QIODevice::ReadOnly);
    return load(file, path);
}

} // namespace report
