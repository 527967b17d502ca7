// Finding a text in laid-out pages, as the preview's find bar does.

#include "report/TextSearch.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <array>

using report::Document;
using report::TextSearch;

namespace {

Document proof()
{
    Document document;
    const QStringList pageTexts[] = {
        {QStringLiteral("COMPROVANTE DE IRRADIAÇÃO"), QStringLiteral("Cliente: São João Calçados"),
         QStringLiteral("Rádio São João FM – promoção"), QStringLiteral("Página: 1")},
        {QStringLiteral("Cliente: SÃO JOÃO CALÇADOS"), QStringLiteral("Straße 5"), QStringLiteral("Página: 2")},
        {QStringLiteral("Total de Inserções no Período: 12"), QStringLiteral("Página: 3")},
    };
    for (const QStringList& texts : pageTexts) {
        report::Page page{QSizeF(210, 297), {}};
        double y = 10;
        for (const QString& text : texts) {
            report::TextItem item;
            item.box = QRectF(10, y, 150, 6);
            item.text = text;
            page.items.emplace_back(item);
            page.items.emplace_back(report::LineItem{QPointF(10, y + 6), QPointF(160, y + 6)});
            y += 8;
        }
        document.pages.push_back(page);
    }
    return document;
}

struct FindCase : testing_support::NamedCase {
    QString text;
    // (page, item, from, length) of each hit, in order.
    std::vector<std::array<int, 4>> hits;
};

class Find : public ::testing::TestWithParam<FindCase> {};

TEST_P(Find, FindsEveryOccurrenceWithoutRegardToCaseOrAccents)
{
    const Document document = proof();
    const TextSearch search(document);
    const std::vector<TextSearch::Hit> hits = search.findAll(GetParam().text);
    ASSERT_EQ(hits.size(), GetParam().hits.size());
    for (size_t i = 0; i < hits.size(); ++i) {
        const auto& want = GetParam().hits[i];
        EXPECT_EQ(hits[i].page, want[0]) << i;
        EXPECT_EQ(hits[i].item, want[1]) << i;
        EXPECT_EQ(hits[i].from, want[2]) << i;
        EXPECT_EQ(hits[i].length, want[3]) << i;
        const auto& item = std::get<report::TextItem>(document.pages[size_t(want[0])].items[size_t(want[1])]);
        EXPECT_EQ(hits[i].box, item.box) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    TextSearch, Find,
    ::testing::Values(
        // Items are text, line, text, line...: the n-th text is item 2n.
        FindCase{{"AccentsAndCaseAcrossTwoPages"}, QStringLiteral("sao joao"),
                 {{0, 2, 9, 8}, {0, 4, 6, 8}, {1, 0, 9, 8}}},
        FindCase{{"TypedWithAccents"}, QStringLiteral("SÃO JOÃO calçados"), {{0, 2, 9, 17}, {1, 0, 9, 17}}},
        FindCase{{"CedillaBlind"}, QStringLiteral("irradiacao"), {{0, 0, 15, 10}}},
        FindCase{{"EveryOccurrenceInEachItem"}, QStringLiteral("o"),
                 {{0, 0, 1, 1}, {0, 0, 5, 1}, {0, 0, 24, 1}, {0, 2, 11, 1}, {0, 2, 14, 1}, {0, 2, 16, 1}, {0, 2, 24, 1}, {0, 4, 4, 1}, {0, 4, 8, 1}, {0, 4, 11, 1}, {0, 4, 13, 1}, {0, 4, 22, 1}, {0, 4, 24, 1}, {0, 4, 27, 1}, {1, 0, 11, 1}, {1, 0, 14, 1}, {1, 0, 16, 1}, {1, 0, 24, 1}, {2, 0, 1, 1}, {2, 0, 15, 1}, {2, 0, 20, 1}, {2, 0, 26, 1}, {2, 0, 28, 1}}},
        FindCase{{"SharpS"}, QStringLiteral("strasse"), {{1, 2, 0, 6}}},
        FindCase{{"NumberOnTheLastPage"}, QStringLiteral("12"), {{2, 0, 31, 2}}},
        FindCase{{"NoHit"}, QStringLiteral("Jingle"), {}},
        FindCase{{"NoMatchAcrossTwoItems"}, QStringLiteral("calçados rádio"), {}},
        FindCase{{"Blank"}, QStringLiteral("  "), {}}),
    testing_support::CaseName());

TEST(TextSearchFold, TakesAccentsAndCaseOff)
{
    EXPECT_EQ(TextSearch::fold(QStringLiteral("São João – AÇÃO Ñ ü")), QStringLiteral("sao joao – acao n u"));
}

} // namespace
