#include "LayoutFixtures.h"
#include "report/MemoryPipeline.h"
#include "report/Report.h"
#include "report/TemplateLoader.h"
#include "support/NamedCase.h"

#include <QBuffer>
#include <QDateTime>

#include <gtest/gtest.h>

using namespace report;
using namespace layout_fixtures;

namespace {

enum class Slice { Pages, Pages5, EveryRow };

struct SliceCase : testing_support::NamedCase {
    const char* xml;
    int rows;
    Slice slice;
};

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
