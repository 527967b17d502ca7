#include "ProofFixture.h"

#include "airing/ProofExporter.h"
#include "airing/ProofPrinter.h"
#include "support/PdfProbe.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

using airing::ProofSelection;
using testing_support::PdfProbe;

namespace {

const QRegularExpression timePattern(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
const QRegularExpression datePattern(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d\\d\\d$"));

// The title band, once on the first page, carries the date and time of printing.
bool inTitle(const PdfProbe::Word& word)
{
    return word.page == 1 && word.box.top() < (6.35 + 53) * 72.0 / 25.4;
}

class ProofPdf : public testing_support::ProofFixture {
protected:
    // Three days of airings of two contracts; one day outside the period.
    void SetUp() override
    {
        ProofFixture::SetUp();
        for (int d = 0; d < 4; ++d) {
            const QDate day = first.addDays(d - 1); // the day before the period, then three days
            for (int i = 0; i < perDay; ++i) {
                const QTime time = QTime(6, 0).addSecs(i * 7 * 60 + d);
                const bool padaria = i % 3 != 0;
                addAiring(padaria ? "1040" : "1022", padaria ? "Padaria P\xe3o Dourado" : "Farm\xe1" "cia S\xe3o Jo\xe3o",
                          QByteArray::number(time.hour()).rightJustified(2, '0') + ":00",
                          padaria ? "PADARIA PAO DOURADO - PANETONE" : "FARMACIA SAO JOAO", day,
                          time.toString(QStringLiteral("HH:mm:ss")).toLatin1());
                if (d > 0) {
                    expected[day] << time.toString(QStringLiteral("HH:mm:ss"));
                    if (padaria)
                        expectedPadaria[day] << time.toString(QStringLiteral("HH:mm:ss"));
                }
            }
        }
        flush();
    }

    const QDate first{2026, 12, 8};
    const QDate last{2026, 12, 10};
    static constexpr int perDay = 90; // a contract's day overflows one export column
    std::map<QDate, QStringList> expected;
    std::map<QDate, QStringList> expectedPadaria;
};

TEST_F(ProofPdf, AiredProofListsEveryAiringOnceUnderItsDateWithTotals)
{
    airing::ProofPrinter printer(*data, folder.path(), nullptr);
    const QString path = renderPdf(printer.prepare(selection(first, last)), QStringLiteral("data.pdf"));
    PdfProbe pdf(path);
    const QString text = pdf.layoutText();

    EXPECT_TRUE(text.contains(QStringLiteral("COMPROVANTE DE IRRADIAÇÃO")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rádio Serra Azul FM - 98,3 MHz"))) << "station header, decoded";
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Período de:\\s+08/12/2026\\s+a\\s+10/12/2026"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Total de Inserções no Período:\\s+270"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Farmácia São João")));

    // Walk the lines as a reader does: a date header, then its times in order.
    QDate current;
    std::map<QDate, QStringList> seen;
    QStringList dayTotals;
    const QRegularExpression dateLine(QStringLiteral("^\\s*Data:\\s+(\\d\\d/\\d\\d/\\d\\d\\d\\d)\\s*$"));
    const QRegularExpression timeAtStart(QStringLiteral("^\\s*(\\d\\d:\\d\\d:\\d\\d)\\s"));
    const QRegularExpression dayTotal(QStringLiteral("Inserções no dia:\\s+(\\d+)"));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (const auto m = dateLine.match(line); m.hasMatch()) {
            const QDate date = QDate::fromString(m.captured(1), QStringLiteral("dd/MM/yyyy"));
            EXPECT_FALSE(seen.count(date)) << "date header printed once: " << m.captured(1).toStdString();
            current = date;
            seen[date];
        } else if (const auto t = timeAtStart.match(line); t.hasMatch()) {
            ASSERT_TRUE(current.isValid()) << "a time before any date header";
            seen[current] << t.captured(1);
        } else if (const auto s = dayTotal.match(line); s.hasMatch()) {
            dayTotals << s.captured(1);
        }
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(dayTotals, (QStringList{QStringLiteral("90"), QStringLiteral("90"), QStringLiteral("90")}));

    // Pages numbered 1..N of N; the logo on the first page.
    const int pages = pdf.pageCount();
    ASSERT_GE(pages, 3);
    for (int p = 1; p <= pages; ++p)
        EXPECT_TRUE(pdf.pageText(p).contains(
            QRegularExpression(QStringLiteral("Página:\\s+%1\\s+de\\s+%2\\s").arg(p).arg(pages))))
            << "page " << p;
    const QStringList images = pdf.images();
    ASSERT_EQ(images.size(), 1);
    EXPECT_TRUE(images[0].trimmed().startsWith(QStringLiteral("1 "))) << images[0].toStdString();
    EXPECT_TRUE(images[0].contains(QStringLiteral(" 120    40 "))) << images[0].toStdString();
}

TEST_F(ProofPdf, NotAiredProofByBlockShowsDateAndBlock)
{
    addScheduled("1040", "Padaria P\xe3o Dourado", "08:00", "PADARIA PAO DOURADO - PANETONE", first);
    addScheduled("1022", "Farm\xe1" "cia S\xe3o Jo\xe3o", "08:00", "FARMACIA SAO JOAO", first.addDays(1));
    addScheduled("1022", "Farm\xe1" "cia S\xe3o Jo\xe3o", "09:30", "FARMACIA SAO JOAO", first.addDays(1));
    flush();
    ProofSelection chosen = selection(first, last);
    chosen.aired = false;
    chosen.byBlock = true;
    chosen.block = "08:00";
    airing::ProofPrinter printer(*data, folder.path(), nullptr);
    PdfProbe pdf(renderPdf(printer.prepare(chosen), QStringLiteral("naoirradiados.pdf")));
    const QString text = pdf.layoutText();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Bloco:\\s+08:00"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Comerciais não irradiados")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Data:\\s+08/12/2026"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Data:\\s+09/12/2026"))));
    EXPECT_FALSE(text.contains(QStringLiteral("09:30")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Total de Inserções no Período:\\s+2"))));
}

TEST_F(ProofPdf, ContractExportRunsTimesDownNineColumnsThenAcross)
{
    ProofSelection chosen = selection(first, last);
    chosen.byClient = true;
    chosen.byBlock = true; // never filters the export
    chosen.block = "06:00";
    chosen.contract = "1040";
    chosen.client = "Padaria P\xe3o Dourado";
    airing::ProofExporter exporter(*data, nullptr);
    PdfProbe pdf(renderPdf(exporter.prepare(chosen), QStringLiteral("contrato.pdf")));
    const QString text = pdf.layoutText();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Contrato:\\s+1040\\s+Cliente:\\s+Padaria Pão Dourado"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Período de:\\s+08/12/2026\\s+a\\s+10/12/2026"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Total de Inserções:\\s+180"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Sonavex")));

    // Column lefts: 6.35 mm + k × 19.731 mm, in points.
    const double mm = 72.0 / 25.4;
    std::vector<std::tuple<int, int, double, QString>> times; // page, column, top, text
    QStringList headers;
    std::vector<std::tuple<int, int, double>> headerPlaces;
    for (const PdfProbe::Word& word : pdf.words()) {
        if (inTitle(word))
            continue;
        const double centre = word.box.center().x() / mm;
        const int column = static_cast<int>((centre - 6.35) / 19.731);
        if (timePattern.match(word.text).hasMatch()) {
            ASSERT_GE(column, 0);
            ASSERT_LT(column, 9) << "nine columns";
            // Centred in its column.
            EXPECT_NEAR(centre, 6.35 + 19.731 * (column + 0.5), 1.0) << word.text.toStdString();
            times.emplace_back(word.page, column, word.box.top(), word.text);
        } else if (datePattern.match(word.text).hasMatch()) {
            headers << word.text;
            headerPlaces.emplace_back(word.page, column, word.box.top());
        }
    }
    // Reading down each column, then across, then to the next page gives the airings in order.
    std::sort(times.begin(), times.end());
    QStringList order;
    for (const auto& entry : times)
        order << std::get<3>(entry);
    QStringList wanted;
    for (const auto& [day, list] : expectedPadaria)
        wanted << list;
    EXPECT_EQ(order, wanted);
    // More than one column used, and filled down first: column 0 holds a full run.
    int inFirstColumn = 0;
    for (const auto& entry : times)
        inFirstColumn += std::get<0>(entry) == 1 && std::get<1>(entry) == 0;
    EXPECT_GT(inFirstColumn, 20);
    EXPECT_GE(std::get<1>(times.back()), 2);
    // One header per date, none at the top of a following column.
    EXPECT_EQ(headers, (QStringList{QStringLiteral("08/12/2026"), QStringLiteral("09/12/2026"),
                                    QStringLiteral("10/12/2026")}));
    // A date's times that run on into the next column or page do so without a header:
    // some column starts with a time, not with a date.
    std::map<std::pair<int, int>, double> columnTop;
    for (const auto& [page, column, top, text] : times) {
        auto [slot, fresh] = columnTop.try_emplace({page, column}, top);
        if (!fresh)
            slot->second = std::min(slot->second, top);
    }
    int continued = 0;
    for (const auto& [place, top] : columnTop) {
        bool headerAbove = false;
        for (const auto& [page, column, headerTop] : headerPlaces)
            headerAbove |= page == place.first && column == place.second && headerTop < top;
        continued += !headerAbove;
    }
    EXPECT_GE(continued, 1);
    EXPECT_EQ(pdf.images().size(), 1);
}

TEST_F(ProofPdf, DeviceExportShowsTheDeviceAndItsFile)
{
    ProofSelection chosen = selection(first, last);
    chosen.byClient = true;
    chosen.findBy = ProofSelection::FindBy::Device;
    chosen.device = "FARMACIA SAO JOAO";
    airing::ProofExporter exporter(*data, nullptr);
    PdfProbe pdf(renderPdf(exporter.prepare(chosen), QStringLiteral("dispositivo.pdf")));
    const QString text = pdf.layoutText();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Dispositivo:\\s+Comerciais/FARMACIA SAO JOAO.WAV"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Nome do Dispositivo:\\s+FARMACIA SAO JOAO"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Total de Inserções:\\s+90"))));
    int times = 0;
    for (const PdfProbe::Word& word : pdf.words())
        times += !inTitle(word) && timePattern.match(word.text).hasMatch();
    EXPECT_EQ(times, 90);
}

} // namespace
