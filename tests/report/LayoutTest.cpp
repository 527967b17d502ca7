#include "core/ShortDateFormat.h"
#include "LayoutFixtures.h"
#include "report/MemoryPipeline.h"
#include "report/Report.h"
#include "report/TemplateError.h"
#include "report/TemplateLoader.h"
#include "report/TextFitter.h"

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
    return TemplateLoader::load(buffer, QStringLiteral("teste.rtm"));
}

std::vector<const TextItem*> texts(const Page& page)
{
    std::vector<const TextItem*> result;
    for (const PageItem& item : page.items)
        if (const auto* text = std::get_if<TextItem>(&item))
            result.push_back(text);
    return result;
}

std::vector<const TextItem*> textsStarting(const Document& document, const QString& prefix)
{
    std::vector<const TextItem*> result;
    for (const Page& page : document.pages)
        for (const TextItem* text : texts(page))
            if (text->text.startsWith(prefix))
                result.push_back(text);
    return result;
}

// Nine narrow columns with a date group and times, like the contract export.
using layout_fixtures::columnsTemplate;

std::unique_ptr<MemoryPipeline> timesOverDays(int days, int perDay)
{
    auto rows = std::make_unique<MemoryPipeline>(QStringList{QStringLiteral("DAY"), QStringLiteral("TIME")});
    for (int d = 0; d < days; ++d)
        for (int i = 0; i < perDay; ++i)
            rows->append({QDateTime(QDate(2026, 12, 1 + d), QTime(0, 0)),
                          QByteArray(QTime(6, 0).addSecs(i * 60).toString(QStringLiteral("HH:mm:ss")).toLatin1())});
    return rows;
}

TEST(Layout, ColumnsFillDownThenAcrossAndGroupHeadersAreNotRepeated)
{
    Report report;
    report.setLayout(parse(columnsTemplate));
    auto rows = timesOverDays(3, 40);
    report.addPipeline(QStringLiteral("Rows"), rows.get());
    const Document document = report.run();

    // Column space on the first page: 100 - 10 - 10 - 5 (footer) - 10 (title) - 5 (header) = 60 mm.
    ASSERT_GE(document.pages.size(), 2u);
    const auto times = textsStarting(document, QStringLiteral("06:"));
    ASSERT_EQ(times.size(), 120u) << "every row printed once";
    // Down the first column, then across: y grows within a column, x steps by 20 mm.
    EXPECT_DOUBLE_EQ(times[0]->box.left(), 10.0);
    EXPECT_DOUBLE_EQ(times[0]->box.top(), 10 + 10 + 5 + 6);
    EXPECT_DOUBLE_EQ(times[1]->box.left(), 10.0);
    EXPECT_DOUBLE_EQ(times[1]->box.top(), times[0]->box.top() + 5);
    // 60 mm hold the header (6) and 10 rows (50): the 11th row opens column 2 at its top.
    EXPECT_DOUBLE_EQ(times[10]->box.left(), 30.0);
    EXPECT_DOUBLE_EQ(times[10]->box.top(), 25.0);

    // One group header per day, never repeated at a column or page top.
    int dayHeaders = 0;
    for (const Page& page : document.pages)
        for (const TextItem* text : texts(page))
            if (text->text.contains(QLatin1Char('/')))
                ++dayHeaders;
    EXPECT_EQ(dayHeaders, 3);
    // Each group footer counts its own rows.
    int footers = 0;
    for (const Page& page : document.pages)
        for (const TextItem* text : texts(page))
            if (text->text == QLatin1String("40"))
                ++footers;
    EXPECT_GE(footers, 3);

    // Page footers: numbers 1..N, the count N and the report's total on every page.
    const QString count = QString::number(document.pages.size());
    for (size_t p = 0; p < document.pages.size(); ++p) {
        const auto pageTexts = texts(document.pages[p]);
        int found = 0;
        for (const TextItem* text : pageTexts) {
            if (text->box.top() == 85.0 && text->box.left() == 10.0)
                found += text->text == QString::number(p + 1);
            if (text->box.top() == 85.0 && text->box.left() == 30.0)
                found += text->text == count;
            if (text->box.top() == 85.0 && text->box.left() == 50.0)
                found += text->text == QLatin1String("120");
        }
        EXPECT_EQ(found, 3) << "footer of page " << p + 1;
    }
    // Title once, page header on every page, summary with the total.
    EXPECT_EQ(textsStarting(document, QStringLiteral("TITULO")).size(), 1u);
    EXPECT_EQ(textsStarting(document, QStringLiteral("CABECALHO")).size(), document.pages.size());
    EXPECT_EQ(texts(document.pages.back()).back()->text, QStringLiteral("120"));
}

TEST(Layout, NoRowsGiveOneBlankPage)
{
    Report report;
    report.setLayout(parse(columnsTemplate));
    MemoryPipeline rows({QStringLiteral("DAY"), QStringLiteral("TIME")});
    report.addPipeline(QStringLiteral("Rows"), &rows);
    const Document document = report.run();
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_TRUE(document.pages[0].items.empty());
    EXPECT_EQ(document.pages[0].size, QSizeF(200, 100));
}

TEST(Layout, UnknownPipelineOrFieldNamesTheLine)
{
    Report report;
    report.setLayout(parse(QByteArray(columnsTemplate).replace(R"(field="TIME")", R"(field="HORA")")));
    auto rows = timesOverDays(1, 1);
    report.addPipeline(QStringLiteral("Rows"), rows.get());
    try {
        report.run();
        FAIL() << "a field of no pipeline must be refused";
    } catch (const TemplateError& error) {
        EXPECT_EQ(error.text(), QStringLiteral("Modelo de relatório inválido: teste.rtm, linha 10: a fonte de dados "
                                               "\"Rows\" não tem o campo \"HORA\""));
    }
    Report other;
    other.setLayout(parse(columnsTemplate));
    try {
        other.run();
        FAIL() << "a pipeline nobody offers must be refused";
    } catch (const TemplateError& error) {
        EXPECT_TRUE(error.text().contains(QStringLiteral("fonte de dados desconhecida \"Rows\""))) << error.what();
    }
}

const QByteArray oneLineTemplate = R"(<report pipeline="Rows">
  <detail height="10">
    <field pipeline="Rows" field="NAME" x="0" y="0" width="30" height="5"/>
    <field pipeline="Rows" field="NAME" x="30" y="0" width="30" height="10" overflow="wrap"/>
    <field pipeline="Rows" field="NAME" x="60" y="0" width="30" height="5"/>
    <image pipeline="Rows" field="LOGO" x="100" y="0" width="20" height="10"/>
  </detail>
</report>)";

TEST(Layout, LongValuesStayInTheirBoxesAndAnsiBytesDecode)
{
    Report report;
    report.setLayout(parse(oneLineTemplate));
    // Windows-1252: ç (E7), ã (E3), € (80), “ ” (93 94).
    const QByteArray name = "Padaria P\xe3o Dourado \x80 \x93Promo\xe7\xe3o\x94 de fim de ano com muitos descontos";
    MemoryPipeline rows({QStringLiteral("NAME"), QStringLiteral("LOGO")}, {{name, QByteArray("no image at all")}});
    report.addPipeline(QStringLiteral("Rows"), &rows);
    const Document document = report.run();
    const auto items = texts(document.pages.at(0));
    ASSERT_EQ(items.size(), 3u);
    TextFitter fitter;
    const QString full = QStringLiteral("Padaria Pão Dourado € “Promoção” de fim de ano com muitos descontos");
    // Cut: a prefix of the decoded text that fits the 30 mm box.
    EXPECT_TRUE(full.startsWith(items[0]->text)) << items[0]->text.toStdString();
    EXPECT_LT(items[0]->text.size(), full.size());
    EXPECT_LE(fitter.widthMm(items[0]->text, items[0]->font), 30.0);
    // Wrapped: lines, each within the box, as many as its height holds.
    const QStringList lines = items[1]->text.split(QLatin1Char('\n'));
    EXPECT_GE(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_LE(fitter.widthMm(line, items[1]->font), 30.0) << line.toStdString();
    EXPECT_TRUE(full.startsWith(lines.join(QLatin1Char(' '))));
    // A blob that is no image gives an empty image box.
    const ImageItem* image = nullptr;
    for (const PageItem& item : document.pages[0].items)
        if (const auto* found = std::get_if<ImageItem>(&item))
            image = found;
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->image.isNull());
    EXPECT_EQ(image->box, QRectF(100 + 6.35, 6.35, 20, 10));
}

TEST(Layout, LabelsTakeTheirCaptionAndUnknownLabelsAreRefused)
{
    Report report;
    report.setLayout(parse(R"(<report pipeline="Rows" noData="allBands">
      <title height="10"><label name="ppDataInicio" x="0" y="0" width="30" height="5"/></title></report>)"));
    MemoryPipeline rows({QStringLiteral("X")});
    report.addPipeline(QStringLiteral("Rows"), &rows);
    EXPECT_TRUE(report.hasLabel(QStringLiteral("ppDataInicio")));
    EXPECT_FALSE(report.hasLabel(QStringLiteral("ppDataFim")));
    report.setLabelCaption(QStringLiteral("ppDataInicio"), QStringLiteral("01/12/2026"));
    EXPECT_THROW(report.setLabelCaption(QStringLiteral("ppDataFim"), QStringLiteral("x")), TemplateError);
    const Document document = report.run();
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_EQ(texts(document.pages[0]).at(0)->text, QStringLiteral("01/12/2026"));
}

// The layout reads each row once, front to back, as it places it.
class CountingPipeline : public MemoryPipeline {
public:
    using MemoryPipeline::MemoryPipeline;
    void first() override
    {
        ++firsts;
        MemoryPipeline::first();
    }
    int firsts = 0;
};

TEST(Layout, ReadsRowsOnceFrontToBack)
{
    Report report;
    report.setLayout(parse(columnsTemplate));
    CountingPipeline rows({QStringLiteral("DAY"), QStringLiteral("TIME")});
    for (int i = 0; i < 500; ++i)
        rows.append({QDateTime(QDate(2026, 12, 1 + i / 100), QTime(0, 0)), QByteArray::number(i)});
    report.addPipeline(QStringLiteral("Rows"), &rows);
    const Document document = report.run();
    EXPECT_EQ(rows.firsts, 1);
    EXPECT_TRUE(rows.eof());
    EXPECT_EQ(rows.position(), 500u);
    EXPECT_GT(document.pages.size(), 3u);
}

} // namespace

// A report prints its dates in the format it is given, never in whatever
// short date format a window left in force for its own grids.
TEST(Layout, DatesPrintInTheReportsFormatWhateverTheWindowsLeftInForce)
{
    const QByteArray dateTemplate = R"(<report pipeline="Rows" title="Datas">
  <page paper="custom" width="100" height="50" marginLeft="5" marginTop="5" marginRight="5" marginBottom="5"/>
  <detail height="5"><field pipeline="Rows" field="DAY" x="0" y="0" width="40" height="5"/></detail>
</report>)";
    const core::DateFormat before = core::ShortDateFormat::current();
    core::ShortDateFormat::set(core::DateFormat{QStringLiteral("MM/dd/yyyy"), QLatin1Char('-')});
    MemoryPipeline rows({QStringLiteral("DAY")}, {{QDate(2026, 1, 31)}});

    Report dayFirst;
    dayFirst.setLayout(parse(dateTemplate));
    dayFirst.addPipeline(QStringLiteral("Rows"), &rows);
    const Document byDefault = dayFirst.run();

    Report yearFirst;
    yearFirst.setLayout(parse(dateTemplate));
    yearFirst.setDateFormat(core::DateFormat{QStringLiteral("yyyy/MM/dd"), QLatin1Char('.')});
    yearFirst.addPipeline(QStringLiteral("Rows"), &rows);
    const Document given = yearFirst.run();
    core::ShortDateFormat::set(before);

    EXPECT_EQ(textsStarting(byDefault, QStringLiteral("31/01/2026")).size(), 1u);
    EXPECT_EQ(textsStarting(given, QStringLiteral("2026.01.31")).size(), 1u);
}
