#include "report/MemoryPipeline.h"
#include "report/Report.h"
#include "report/TemplateLoader.h"
#include "support/NamedCase.h"

#include <QBuffer>
#include <QDateTime>

#include <gtest/gtest.h>

using namespace report;

namespace {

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

enum class Slice { Pages, Pages5, EveryRow };

struct SliceCase : testing_support::NamedCase {
    const char* xml;
    int rows;
    Slice slice;
};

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

class LayoutSlices : public testing::TestWithParam<SliceCase> {};

TEST_P(LayoutSlices, GiveTheSameDocumentAsTheWholeRun)
{
    const SliceCase& c = GetParam();
    Report report;
    report.setLayout(parse(c.xml));
    MemoryPipeline rows = rowsOf(c.rows);
    report.addPipeline(QStringLiteral("Rows"), &rows);
    const QDateTime printedAt(QDate(2026, 12, 18), QTime(10, 30));
    const Document whole = report.run(printedAt);

    const std::unique_ptr<ReportLayout> layout = report.start(printedAt);
    size_t finished = layout->finishedPages();
    int slices = 0;
    while (!layout->finished()) {
        if (c.slice == Slice::EveryRow)
            layout->advanceFor(std::chrono::nanoseconds(0)); // one row at least per slice
        else
            layout->advancePages(c.slice == Slice::Pages ? 1 : 5);
        ASSERT_GE(layout->finishedPages(), finished) << "finished pages stay finished";
        if (c.slice == Slice::Pages && !layout->finished()) {
            EXPECT_EQ(layout->finishedPages(), finished + 1) << "one more page per slice";
        }
        finished = layout->finishedPages();
        ASSERT_LT(++slices, 100000);
    }
    if (c.rows > 0) {
        EXPECT_GT(slices, 1);
    }
    const Document& sliced = layout->document();

    EXPECT_EQ(sliced.title, whole.title);
    ASSERT_EQ(sliced.pages.size(), whole.pages.size());
    EXPECT_EQ(layout->finishedPages(), whole.pages.size());
    for (size_t p = 0; p < whole.pages.size(); ++p) {
        EXPECT_EQ(sliced.pages[p].size, whole.pages[p].size);
        ASSERT_EQ(sliced.pages[p].items.size(), whole.pages[p].items.size()) << "page " << p + 1;
        for (size_t i = 0; i < whole.pages[p].items.size(); ++i)
            EXPECT_EQ(describe(sliced.pages[p].items[i]), describe(whole.pages[p].items[i]))
                << "page " << p + 1 << " item " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Templates, LayoutSlices,
    testing::Values(SliceCase{{"ColumnsGroupsSummaryPageByPage"}, columnsTemplate, 400, Slice::Pages},
                    SliceCase{{"ColumnsGroupsSummaryRowByRow"}, columnsTemplate, 400, Slice::EveryRow},
                    SliceCase{{"NestedGroupsPageByPage"}, nestedTemplate, 500, Slice::Pages},
                    SliceCase{{"NestedGroupsFivePagesASlice"}, nestedTemplate, 500, Slice::Pages5},
                    SliceCase{{"NestedGroupsOneRow"}, nestedTemplate, 1, Slice::EveryRow},
                    SliceCase{{"NoRowsBlankPage"}, blankTemplate, 0, Slice::Pages},
                    SliceCase{{"NoRowsAllBands"}, allBandsTemplate, 0, Slice::Pages},
                    SliceCase{{"AllBandsWithRows"}, allBandsTemplate, 300, Slice::EveryRow}),
    testing_support::CaseName());

// The texts of a page at one place on it.
QString textAt(const Page& page, QPointF topLeft)
{
    for (const PageItem& item : page.items)
        if (const auto* text = std::get_if<TextItem>(&item); text && text->box.topLeft() == topLeft)
            return text->text;
    return QStringLiteral("(none)");
}

TEST(LayoutSlices, PageCountAndTotalAreEmptyUntilTheLayoutEnds)
{
    Report report;
    report.setLayout(parse(columnsTemplate));
    MemoryPipeline rows = rowsOf(2000);
    report.addPipeline(QStringLiteral("Rows"), &rows);
    const std::unique_ptr<ReportLayout> layout = report.start();
    EXPECT_EQ(layout->finishedPages(), 0u);
    layout->advancePages(2);
    ASSERT_EQ(layout->finishedPages(), 2u);
    EXPECT_FALSE(layout->finished());
    EXPECT_LT(rows.position(), 2000u) << "only the rows of the pages laid out are read";
    const Page& first = layout->document().pages[0];
    // Page footer at 85 mm: number, count, total rows.
    EXPECT_EQ(textAt(first, {10, 85}), QStringLiteral("1"));
    EXPECT_EQ(textAt(first, {30, 85}), QString());
    EXPECT_EQ(textAt(first, {50, 85}), QString());

    layout->finish();
    ASSERT_TRUE(layout->finished());
    const QString count = QString::number(layout->document().pages.size());
    EXPECT_EQ(textAt(layout->document().pages[0], {30, 85}), count);
    EXPECT_EQ(textAt(layout->document().pages[0], {50, 85}), QStringLiteral("2000"));
    EXPECT_EQ(rows.position(), 2000u);
}

} // namespace
