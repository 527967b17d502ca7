// HTML pages, CSS-layer pages, RTF and images written from the laid-out
// proof and read back by xmllint, LibreOffice Writer and Qt's image readers.

#include "ExportProofFixture.h"
#include "support/ExportReaders.h"
#include "support/NamedCase.h"
#include "support/PdfProbe.h"

#include "report/export/CssHtmlDevice.h"
#include "report/export/HtmlDevice.h"
#include "report/export/ImageDevice.h"
#include "report/export/RtfDevice.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace export_test;

namespace {

QString unescapeXml(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

QStringList xpath(const QString& file, const QString& expression)
{
    const ProgramRun run = runProgram(QStringLiteral("xmllint"),
                                      {QStringLiteral("--html"), QStringLiteral("--xpath"), expression, file});
    QStringList lines;
    for (const QString& line : run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << unescapeXml(line.trimmed());
    return lines;
}

std::map<QString, int> timesIn(const QStringList& texts)
{
    static const QRegularExpression time(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b"));
    std::map<QString, int> times;
    for (const QString& text : texts) {
        // The printing time of the title is no airing.
        if (text.startsWith(QStringLiteral("16/12/2026")))
            continue;
        for (auto match = time.globalMatch(text); match.hasNext();)
            ++times[match.next().captured()];
    }
    return times;
}

struct HtmlCase : testing_support::NamedCase {
    std::function<std::unique_ptr<report::ExportDevice>()> device;
    const char* textPath; // where the page's texts are
};

const HtmlCase htmlCases[] = {
    {"Html", [] { return std::make_unique<report::HtmlDevice>(); }, "//td/text()"},
    {"CssLayers", [] { return std::make_unique<report::CssHtmlDevice>(); }, "//div[@class='t']/text()"},
};

class HtmlExport : public testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlExport, PagesParseLinkInOrderAndHoldEveryAiring)
{
    const ProofDocument& proof = threePageProof();
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("Comprovante Padaria.htm"));
    GetParam().device()->writeToFile(proof.document, name);

    const QStringList pages{name, folder.filePath(QStringLiteral("Comprovante Padaria2.htm")),
                            folder.filePath(QStringLiteral("Comprovante Padaria3.htm"))};
    QStringList texts;
    for (int page = 0; page < pages.size(); ++page) {
        ASSERT_TRUE(QFileInfo::exists(pages[page])) << pages[page].toStdString();
        const ProgramRun parse = runProgram(QStringLiteral("xmllint"),
                                            {QStringLiteral("--html"), QStringLiteral("--noout"), pages[page]});
        EXPECT_EQ(parse.exitCode, 0);
        EXPECT_TRUE(parse.errors.isEmpty()) << parse.errors.toStdString();

        // "<<" to the page before, ">>" to the page after, where there is one.
        QStringList expected;
        if (page > 0)
            expected << QFileInfo(pages[page - 1]).fileName();
        if (page + 1 < pages.size())
            expected << QFileInfo(pages[page + 1]).fileName();
        QStringList links;
        for (const QString& href : xpath(pages[page], QStringLiteral("//p[@class='links'][1]/a/@href")))
            links << QUrl::fromPercentEncoding(href.section(QLatin1Char('"'), 1, 1).toUtf8());
        EXPECT_EQ(links, expected) << "page " << page + 1;
        const QStringList captions = xpath(pages[page], QStringLiteral("//p[@class='links'][1]/a/text()"));
        EXPECT_EQ(captions.size(), expected.size());
        if (page > 0 && !captions.isEmpty()) {
            EXPECT_EQ(captions.front(), QStringLiteral("<<"));
        }
        if (page + 1 < pages.size() && !captions.isEmpty()) {
            EXPECT_EQ(captions.back(), QStringLiteral(">>"));
        }
        texts += xpath(pages[page], QString::fromLatin1(GetParam().textPath));
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("Comprovante Padaria4.htm"))));

    EXPECT_EQ(timesIn(texts), proof.timeCounts());
    const std::set<QString> all(texts.begin(), texts.end());
    for (const QString& date : proof.dates())
        EXPECT_TRUE(all.count(date)) << date.toStdString();
    for (const QString& line : proof.stationLines)
        EXPECT_TRUE(all.count(line)) << line.toStdString();
    EXPECT_TRUE(all.count(proof.client));
    EXPECT_TRUE(all.count(QStringLiteral("COMPROVANTE DE IRRADIAÇÃO")));
    EXPECT_TRUE(all.count(QString::number(proof.airings.size())));

    // The logo is one 8-bit PNG beside the pages, named by the first page.
    const QStringList images = xpath(name, QStringLiteral("//img/@src"));
    ASSERT_EQ(images.size(), 1);
    const QString logo = folder.filePath(images.front().section(QLatin1Char('"'), 1, 1));
    QImageReader reader(logo);
    EXPECT_EQ(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), QSize(240, 150));
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
}

INSTANTIATE_TEST_SUITE_P(Formats, HtmlExport, testing::ValuesIn(htmlCases), testing_support::CaseName());

// Headless Chromium lays each page out; a script marks every cell or text
// layer whose text is wider than its box (scrollWidth > clientWidth), which
// the page would cut or let run over its neighbour. None may be marked.
TEST_P(HtmlExport, ChromiumShowsEveryTextWhole)
{
    const ProofDocument& proof = threePageProof();
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("comprovante.htm"));
    GetParam().device()->writeToFile(proof.document, name);

    static const QString marker = QStringLiteral(
        "<script>for (const e of document.querySelectorAll('td, div.t'))"
        " if (e.textContent.trim() && e.scrollWidth > e.clientWidth)"
        " e.setAttribute('data-clipped', e.scrollWidth + '>' + e.clientWidth);</script>");
    int checked = 0;
    for (const QString& page : {QStringLiteral("comprovante.htm"), QStringLiteral("comprovante2.htm"),
                                QStringLiteral("comprovante3.htm")}) {
        QFile file(folder.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        QString html = QString::fromUtf8(file.readAll());
        file.close();
        html.replace(QStringLiteral("</body>"), marker + QStringLiteral("</body>"));
        const QString probe = folder.filePath(QStringLiteral("marcado-") + page);
        QFile marked(probe);
        ASSERT_TRUE(marked.open(QIODevice::WriteOnly));
        marked.write(html.toUtf8());
        marked.close();
        const ProgramRun run = runProgram(
            QStringLiteral("chromium"),
            {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
             QStringLiteral("--user-data-dir=") + folder.filePath(QStringLiteral("perfil")), QStringLiteral("--dump-dom"),
             QUrl::fromLocalFile(probe).toString()});
        ASSERT_TRUE(run.output.contains(QStringLiteral("</html>"))) << run.errors.toStdString();
        static const QRegularExpression clipped(QStringLiteral("<(td|div)[^>]*data-clipped=\"([^\"]*)\"[^>]*>([^<]*)<"));
        for (auto match = clipped.globalMatch(run.output); match.hasNext();) {
            const auto found = match.next();
            ADD_FAILURE() << page.toStdString() << ": \"" << found.captured(3).toStdString() << "\" needs "
                          << found.captured(2).toStdString() << " pixels";
        }
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

TEST(CssLayerExport, PlacesEveryTextAtItsPagePosition)
{
    const ProofDocument& proof = threePageProof();
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("camadas.htm"));
    report::CssHtmlDevice().writeToFile(proof.document, name);

    static const QRegularExpression position(QStringLiteral("left:([\\d.]+)mm;top:([\\d.]+)mm"));
    const QStringList styles = xpath(name, QStringLiteral("//div[@class='t']/@style"));
    const QStringList texts = xpath(name, QStringLiteral("//div[@class='t']/text()"));
    ASSERT_EQ(styles.size(), texts.size());
    std::set<std::pair<QString, QString>> places;
    std::set<QString> timeLefts;
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    for (int i = 0; i < styles.size(); ++i) {
        const auto match = position.match(styles[i]);
        ASSERT_TRUE(match.hasMatch()) << styles[i].toStdString();
        places.insert({match.captured(1), match.captured(2)});
        if (time.match(texts[i]).hasMatch())
            timeLefts.insert(match.captured(1));
    }
    // No two texts share a place, and the times stand in the nine columns.
    EXPECT_EQ(places.size(), static_cast<size_t>(styles.size()));
    std::set<QString> columns;
    for (int column = 0; column < 9; ++column)
        columns.insert(QString::number(columnLeft(column), 'f', 2));
    EXPECT_EQ(timeLefts, columns);
}

TEST(RtfExport, LibreOfficeReadsEveryAiringWithItsAccents)
{
    const ProofDocument& proof = threePageProof();
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("comprovante.rtf"));
    report::RtfDevice().writeToFile(proof.document, name);

    const QString text = convertWithLibreOffice({name}, textTarget(), folder.filePath(QStringLiteral("txt"))).front();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(timesIn(text.split(QLatin1Char('\n'))), proof.timeCounts());
    for (const QString& date : proof.dates())
        EXPECT_TRUE(text.contains(date)) << date.toStdString();
    for (const QString& line : proof.stationLines)
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
    EXPECT_TRUE(text.contains(proof.client));
    EXPECT_TRUE(text.contains(proof.contract));
    EXPECT_TRUE(text.contains(QStringLiteral("COMPROVANTE DE IRRADIAÇÃO")));
    EXPECT_TRUE(text.contains(QStringLiteral("Total de Inserções:")));
    EXPECT_TRUE(text.contains(QString::number(proof.airings.size())));

    // Three pages and the logo: LibreOffice's own PDF of the document.
    convertWithLibreOffice({name}, QStringLiteral("pdf"), folder.filePath(QStringLiteral("pdf"))).front();
    const ProgramRun info = runProgram(QStringLiteral("pdfinfo"), {folder.filePath(QStringLiteral("pdf/comprovante.pdf"))});
    EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << info.output.toStdString();
    const ProgramRun images = runProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), folder.filePath(QStringLiteral("pdf/comprovante.pdf"))});
    EXPECT_GE(images.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3) << images.output.toStdString();
}

// The (time, column of the proof) pairs of a laid-out proof: each time
// stands in the column of its date.
std::multiset<std::pair<QString, int>> timeColumns(const report::Document& document)
{
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    std::multiset<std::pair<QString, int>> pairs;
    for (const report::Page& page : document.pages)
        for (const report::PageItem& item : page.items)
            if (const auto* text = std::get_if<report::TextItem>(&item); text && time.match(text->text).hasMatch())
                pairs.insert({text->text, static_cast<int>(std::lround((text->box.left() - columnLeft(0)) /
                                                                       (columnLeft(1) - columnLeft(0))))});
    return pairs;
}

struct RtfColumnCase : testing_support::NamedCase {
    int days;
    int perDay;
};

const RtfColumnCase rtfColumnCases[] = {
    {"OneDayOf200", 1, 200},
    {"ThreePages", 31, 27},
};

class RtfColumns : public testing::TestWithParam<RtfColumnCase> {};

// Writer's own PDF of the file: every time of airing lies wholly inside the
// horizontal range of its date's column.
TEST_P(RtfColumns, EveryTimeStaysInsideItsDateColumnInWriter)
{
    const ProofDocument proof = makeProof(GetParam().days, GetParam().perDay);
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("colunas.rtf"));
    report::RtfDevice().writeToFile(proof.document, name);
    convertWithLibreOffice({name}, QStringLiteral("pdf"), folder.filePath(QStringLiteral("pdf")));
    const testing_support::PdfProbe pdf(folder.filePath(QStringLiteral("pdf/colunas.pdf")));

    constexpr double mmPerPoint = 25.4 / 72;
    const double width = columnLeft(1) - columnLeft(0);
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    std::multiset<std::pair<QString, int>> found;
    int outside = 0;
    QString previous;
    for (const testing_support::PdfProbe::Word& word : pdf.words()) {
        const bool printingTime = previous == QStringLiteral("16/12/2026"); // the title's, no airing
        previous = word.text;
        if (!time.match(word.text).hasMatch() || printingTime)
            continue;
        const double left = word.box.left() * mmPerPoint;
        const double right = word.box.right() * mmPerPoint;
        const int column = static_cast<int>(std::floor(((left + right) / 2 - columnLeft(0)) / width));
        const double columnStart = columnLeft(column);
        if (left < columnStart - 0.2 || right > columnStart + width + 0.2) {
            ++outside;
            ADD_FAILURE() << word.text.toStdString() << " on page " << word.page << " spans " << left << "-" << right
                          << " mm, column " << column << " is " << columnStart << "-" << columnStart + width;
        }
        found.insert({word.text, column});
    }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(found, timeColumns(proof.document));
}

INSTANTIATE_TEST_SUITE_P(Proofs, RtfColumns, testing::ValuesIn(rtfColumnCases), testing_support::CaseName());

struct ImageCase : testing_support::NamedCase {
    report::ImageDevice::Kind kind;
    const char* extension;
    QByteArray format;
    bool indexed;
};

const ImageCase imageCases[] = {
    {"Bmp", report::ImageDevice::Kind::Bmp, "bmp", "bmp", true},
    {"Jpeg", report::ImageDevice::Kind::Jpeg, "jpg", "jpeg", false},
    {"Tiff", report::ImageDevice::Kind::Tiff, "tif", "tiff", true},
};

class ImageExport : public testing::TestWithParam<ImageCase> {};

TEST_P(ImageExport, OneReadableImagePerPage)
{
    const ProofDocument& proof = threePageProof();
    QTemporaryDir folder;
    const QString extension = QString::fromLatin1(GetParam().extension);
    report::ImageDevice(GetParam().kind).writeToFile(proof.document, folder.filePath(QStringLiteral("página.") + extension));

    const QStringList names{QStringLiteral("página."), QStringLiteral("página2."), QStringLiteral("página3.")};
    for (const QString& name : names) {
        QImageReader reader(folder.filePath(name + extension));
        EXPECT_EQ(reader.format(), GetParam().format) << name.toStdString();
        // A4 at 120 dots per inch, rounded up.
        EXPECT_EQ(reader.size(), QSize(993, 1404));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        if (GetParam().indexed) {
            EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        }
        // Red (the dates) and blue (their rules) survive the palette.
        bool red = false;
        bool blue = false;
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height() && !(red && blue); y += 1)
            for (int x = 0; x < rgb.width(); x += 1) {
                const QColor c = rgb.pixelColor(x, y);
                red = red || (c.red() > 150 && c.red() > c.green() + 100 && c.red() > c.blue() + 100);
                blue = blue || (c.blue() > 150 && c.blue() > c.red() + 100 && c.blue() > c.green() + 100);
            }
        EXPECT_TRUE(red);
        // JPEG's halved colour resolution greys the hairline rules.
        if (GetParam().indexed) {
            EXPECT_TRUE(blue);
        }
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageExport, testing::ValuesIn(imageCases), testing_support::CaseName());

} // namespace
