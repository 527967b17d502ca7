#include "LayoutFixtures.h"

#include "report/TemplateLoader.h"

#include <QBuffer>
#include <QDateTime>

using namespace report;

namespace layout_fixtures {

ReportTemplate parse(const QByteArray& xml)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return TemplateLoader::load(buffer, QStringLiteral("fatias.rtm"));
}

// Nine narrow columns, a day group with its row count, page number, page
// count and total rows in the page footer, the rows counted in the summary.
const char* const columnsTemplate = R"(<report pipeline="Rows" title="Colunas">
  <page paper="custom" width="200" height="100" marginLeft="10" marginTop="10" marginRight="10" marginBottom="10"/>
  <columns count="9" width="20"/>
  <title height="10"><label text="TITULO" x="0" y="0" width="100" height="5"/></title>
  <pageHeader height="5"><label text="CABECALHO" x="0" y="0" width="100" height="5"/></pageHeader>
  <group field="DAY">
    <groupHeader height="6"><field pipeline="Rows" field="DAY" format="dd/MM/yyyy" x="0" y="0" width="20" height="6"/></groupHeader>
    <groupFooter height="5"><system value="groupRowCount" x="0" y="0" width="20" height="5"/></groupFooter>
  </group>
  <detail height="5"><field pipeline="Rows" field="TIME" x="0" y="0" width="20" height="5"/></detail>
  <pageFooter height="5"><system value="pageNumber" x="0" y="0" width="10" height="5"/>
    <system value="pageCount" x="20" y="0" width="10" height="5"/>
    <system value="totalRowCount" x="40" y="0" width="20" height="5"/></pageFooter>
  <summary height="6"><system value="rowCount" x="0" y="0" width="30" height="6"/></summary>
</report>)";

// Two nested groups (day, then client), headers and footers that read the
// last row's values, a line and a box per row, one column.
const char* const nestedTemplate = R"(<report pipeline="Rows" title="Grupos">
  <page paper="custom" width="150" height="120" marginLeft="5" marginTop="5" marginRight="5" marginBottom="5"/>
  <pageHeader height="6"><label text="Cliente" x="0" y="0" width="40" height="5"/>
    <system value="pageNumber" x="100" y="0" width="10" height="5"/>
    <system value="pageCount" x="115" y="0" width="10" height="5"/></pageHeader>
  <group field="DAY">
    <groupHeader height="7"><field pipeline="Rows" field="DAY" format="dd/MM/yyyy" x="0" y="0" width="40" height="6"/></groupHeader>
    <groupFooter height="6"><field pipeline="Rows" field="DAY" format="dd/MM/yyyy" x="0" y="0" width="40" height="5"/>
      <system value="groupRowCount" x="50" y="0" width="20" height="5"/></groupFooter>
  </group>
  <group field="CLIENT">
    <groupHeader height="6"><field pipeline="Rows" field="CLIENT" x="5" y="0" width="60" height="5"/></groupHeader>
    <groupFooter height="5"><field pipeline="Rows" field="CLIENT" x="5" y="0" width="60" height="5"/>
      <system value="groupRowCount" x="70" y="0" width="20" height="5"/></groupFooter>
  </group>
  <detail height="5"><field pipeline="Rows" field="TIME" x="10" y="0" width="30" height="5"/>
    <line x1="0" y1="4.5" x2="140" y2="4.5"/>
    <rect x="45" y="0" width="10" height="4"/></detail>
  <summary height="10"><system value="rowCount" x="0" y="0" width="30" height="6"/>
    <system value="totalRowCount" x="40" y="0" width="30" height="6"/></summary>
</report>)";

const char* const blankTemplate = R"(<report pipeline="Rows" noData="blankPage">
  <title height="10"><label text="TITULO" x="0" y="0" width="100" height="5"/></title>
  <detail height="5"><field pipeline="Rows" field="TIME" x="0" y="0" width="20" height="5"/></detail>
</report>)";

const char* const allBandsTemplate = R"(<report pipeline="Rows" noData="allBands">
  <title height="10"><label text="TITULO" x="0" y="0" width="100" height="5"/></title>
  <detail height="5"><field pipeline="Rows" field="TIME" x="0" y="0" width="20" height="5"/></detail>
  <pageFooter height="5"><system value="pageCount" x="20" y="0" width="10" height="5"/></pageFooter>
  <summary height="6"><system value="totalRowCount" x="0" y="0" width="30" height="6"/></summary>
</report>)";

// Rows over days, several clients a day, times a minute apart.
MemoryPipeline rowsOf(int count)
{
    MemoryPipeline rows({QStringLiteral("DAY"), QStringLiteral("CLIENT"), QStringLiteral("TIME")});
    for (int i = 0; i < count; ++i)
        rows.append({QDateTime(QDate(2026, 12, 1).addDays(i / 90), QTime(0, 0)),
                     QByteArray("Cliente ") + QByteArray::number(i / 25 % 5),
                     QByteArray(QTime(6, 0).addSecs(i * 60).toString(QStringLiteral("HH:mm:ss")).toLatin1())});
    return rows;
}

// Everything a device draws of an item, as text, so a difference names itself.
std::string describe(const PageItem& item)
{
    auto box = [](const QRectF& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    if (const auto* text = std::get_if<TextItem>(&item))
        return QStringLiteral("text \"%1\" at %2 value %3")
            .arg(text->text, box(text->box), text->value.toString())
            .toStdString();
    if (const auto* line = std::get_if<LineItem>(&item))
        return QStringLiteral("line %1,%2 to %3,%4")
            .arg(line->from.x())
            .arg(line->from.y())
            .arg(line->to.x())
            .arg(line->to.y())
            .toStdString();
    if (const auto* rect = std::get_if<RectItem>(&item))
        return QStringLiteral("rect %1").arg(box(rect->box)).toStdString();
    return QStringLiteral("image %1").arg(box(std::get<ImageItem>(item).box)).toStdString();
}

} // namespace layout_fixtures
