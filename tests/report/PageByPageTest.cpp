#include "LayoutFixtures.h"
#include "report/MemoryPipeline.h"
#include "report/Report.h"
#include "report/export/ExportError.h"
#include "report/export/PdfDevice.h"
#include "support/NamedCase.h"
#include "support/PdfArchivalCheck.h"
#include "support/PdfProbe.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;
using namespace layout_fixtures;

namespace {

// A detail that prints a picture of each row: blobs of the main rows are kept
// for the second pass too.
const char* const imageTemplate = R"(<report pipeline="Rows" title="Imagens">
  <page paper="custom" width="120" height="80" marginLeft="5" marginTop="5" marginRight="5" marginBottom="5"/>
  <detail height="10"><field pipeline="Rows" field="TIME" x="0" y="0" width="30" height="5"/>
    <image pipeline="Rows" field="PICTURE" x="40" y="0" width="20" height="9"/></detail>
  <pageFooter height="5"><system value="pageNumber" x="0" y="0" width="10" height="5"/>
    <system value="pageCount" x="20" y="0" width="10" height="5"/></pageFooter>
</report>)";

QByteArray png(QColor color)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

MemoryPipeline pictureRows(int count)
{
    MemoryPipeline rows({QStringLiteral("TIME"), QStringLiteral("PICTURE")});
    for (int i = 0; i < count; ++i)
        rows.append({QByteArray::number(i), i % 3 == 2 ? QVariant() : QVariant(png(i % 3 ? Qt::red : Qt::blue))});
    return rows;
}

struct PagedCase : testing_support::NamedCase {
    const char* xml;
    int rows;
    bool pictures = false;
};

class PageByPage : public testing::TestWithParam<PagedCase> {};

TEST_P(PageByPage, HandsOverTheSamePagesAsTheWholeRunWithTheirCounts)
{
    const PagedCase& c = GetParam();
    const QDateTime printedAt(QDate(2026, 12, 18), QTime(10, 30));
    auto makeRows = [&] { return c.pictures ? pictureRows(c.rows) : rowsOf(c.rows); };

    Report whole;
    whole.setLayout(parse(c.xml));
    MemoryPipeline wholeRows = makeRows();
    whole.addPipeline(QStringLiteral("Rows"), &wholeRows);
    const Document expected = whole.run(printedAt);

    Report paged;
    paged.setLayout(parse(c.xml));
    MemoryPipeline pagedRows = makeRows();
    paged.addPipeline(QStringLiteral("Rows"), &pagedRows);
    std::vector<Page> pages;
    const int returned = paged.runPageByPage(
        [&](Page&& page, int number, int count) {
            EXPECT_EQ(number, static_cast<int>(pages.size()) + 1) << "pages come in order";
            EXPECT_EQ(count, static_cast<int>(expected.pages.size())) << "the count is known from the first page";
            pages.push_back(std::move(page));
        },
        printedAt);

    EXPECT_EQ(pagedRows.position(), static_cast<size_t>(c.rows)) << "the rows are read once";
    ASSERT_EQ(pages.size(), expected.pages.size());
    EXPECT_EQ(returned, static_cast<int>(expected.pages.size()));
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p].size, expected.pages[p].size);
        ASSERT_EQ(pages[p].items.size(), expected.pages[p].items.size()) << "page " << p + 1;
        for (size_t i = 0; i < pages[p].items.size(); ++i)
            EXPECT_EQ(describe(pages[p].items[i]), describe(expected.pages[p].items[i]))
                << "page " << p + 1 << " item " << i;
    }
    if (c.pictures) {
        for (size_t p = 0; p < pages.size(); ++p)
            for (size_t i = 0; i < pages[p].items.size(); ++i)
                if (const auto* image = std::get_if<ImageItem>(&pages[p].items[i])) {
                    EXPECT_EQ(image->image, std::get<ImageItem>(expected.pages[p].items[i]).image)
                        << "page " << p + 1 << " item " << i;
                }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Templates, PageByPage,
    testing::Values(PagedCase{{"ColumnsGroupsSummary"}, columnsTemplate, 2000},
                    PagedCase{{"NestedGroupsFootersReadTheLastRow"}, nestedTemplate, 500},
                    PagedCase{{"NestedGroupsOneRow"}, nestedTemplate, 1},
                    PagedCase{{"NoRowsBlankPage"}, blankTemplate, 0},
                    PagedCase{{"NoRowsAllBands"}, allBandsTemplate, 0},
                    PagedCase{{"PicturesAndEmptyBlobs"}, imageTemplate, 40, true}),
    testing_support::CaseName());

class PdfPageByPage : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        report_.setLayout(parse(columnsTemplate));
        report_.addPipeline(QStringLiteral("Rows"), &rows_);
    }
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    QTemporaryDir dir_;
    MemoryPipeline rows_ = rowsOf(3000);
    Report report_;
};

TEST_F(PdfPageByPage, WritesTheFileTheWholeDocumentWouldGive)
{
    const QDateTime printedAt(QDate(2026, 12, 18), QTime(10, 30));
    PdfDevice().writeToFile(report_.run(printedAt), path("whole.pdf"));

    Report paged;
    paged.setLayout(parse(columnsTemplate));
    MemoryPipeline rows = rowsOf(3000);
    paged.addPipeline(QStringLiteral("Rows"), &rows);
    PdfDevice device;
    std::vector<std::pair<int, int>> progress;
    device.setProgress([&](int done, int total) {
        progress.emplace_back(done, total);
        return true;
    });
    device.writeReportToFile(paged, QStringLiteral("Dezembro"), path("paged.pdf"));

    const testing_support::PdfProbe whole(path("whole.pdf"));
    const testing_support::PdfProbe written(path("paged.pdf"));
    ASSERT_GT(whole.pageCount(), 20);
    EXPECT_EQ(written.pageCount(), whole.pageCount());
    EXPECT_EQ(written.layoutText(), whole.layoutText());
    const QString count = QString::number(whole.pageCount());
    EXPECT_TRUE(written.pageText(1).contains(count)) << "the first page prints the page count";
    EXPECT_TRUE(written.pageText(whole.pageCount()).contains(QStringLiteral("3000"))) << "the last prints the total";
    EXPECT_EQ(written.info(QStringLiteral("Subject")), QStringLiteral("Dezembro"));
    EXPECT_EQ(written.info(QStringLiteral("Title")), QStringLiteral("Colunas"));
    testing_support::expectPdfA1b(path("paged.pdf"));
    ASSERT_EQ(progress.size(), static_cast<size_t>(whole.pageCount()));
    EXPECT_EQ(progress.back(), std::make_pair(whole.pageCount(), whole.pageCount()));
}

TEST_F(PdfPageByPage, StoppingMidwayLeavesNoFileAndTheOlderOneIntact)
{
    QFile older(path("proof.pdf"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older proof");
    older.close();
    PdfDevice device;
    int seen = 0;
    device.setProgress([&](int done, int) {
        seen = done;
        return done < 3;
    });
    EXPECT_THROW(device.writeReportToFile(report_, QString(), path("proof.pdf")), ExportCancelled);
    EXPECT_EQ(seen, 3);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("older proof"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("proof.pdf")})
        << "no temporary is left behind";
}

TEST_F(PdfPageByPage, AFailingRowStopsTheFileAndRaisesItsReason)
{
    // A pipeline whose rows give out midway, as a broken connection would.
    class FailingRows : public MemoryPipeline {
    public:
        using MemoryPipeline::MemoryPipeline;
        void next() override
        {
            MemoryPipeline::next();
            if (position() == 1500)
                throw std::runtime_error("conexão perdida");
        }
    };
    FailingRows failing({QStringLiteral("DAY"), QStringLiteral("CLIENT"), QStringLiteral("TIME")});
    MemoryPipeline source = rowsOf(3000);
    for (source.first(); !source.eof(); source.next())
        failing.append({source.value(QStringLiteral("DAY")), source.value(QStringLiteral("CLIENT")),
                        source.value(QStringLiteral("TIME"))});
    Report report;
    report.setLayout(parse(columnsTemplate));
    report.addPipeline(QStringLiteral("Rows"), &failing);
    try {
        PdfDevice().writeReportToFile(report, QString(), path("proof.pdf"));
        FAIL() << "the failure was not raised";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "conexão perdida");
    }
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
