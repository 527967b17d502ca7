// Worksheets written from the laid-out proof and read back by LibreOffice
// (CSV), xlrd (.xls) and openpyxl (.xlsx).

#include "ExportProofFixture.h"
#include "support/ExportReaders.h"
#include "support/NamedCase.h"
#include "support/PdfProbe.h"

#include "report/export/LotusDevice.h"
#include "report/export/XlsDevice.h"
#include "report/export/XlsxDevice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

using namespace export_test;

namespace {

struct SheetCase : testing_support::NamedCase {
    std::function<std::unique_ptr<report::ExportDevice>()> device;
    // LibreOffice's default import, as a user opening the file gets it.
    const char* inputFilter;
    // The DOS worksheets hold code page 437, which lacks some Portuguese
    // letters (ã, õ, Á...): those may arrive without their accents.
    bool unaccentedAllowed;
};

const SheetCase sheetCases[] = {
    {"Xls", [] { return std::make_unique<report::XlsDevice>(); }, "", false},
    {"Xlsx", [] { return std::make_unique<report::XlsxDevice>(); }, "", false},
    {"Wk1", [] { return std::make_unique<report::LotusDevice>(report::LotusDevice::Kind::Lotus123); }, "", true},
    {"Wq1", [] { return std::make_unique<report::LotusDevice>(report::LotusDevice::Kind::QuattroPro); }, "", true},
};

// True when `read` is `printed` as a reader shows it: the same text, or,
// where allowed, the same with some letters' accents dropped (never another
// character in their place).
bool readsAs(const QString& read, const QString& printed, bool unaccentedAllowed)
{
    if (read == printed)
        return true;
    if (!unaccentedAllowed || read.size() != printed.size())
        return false;
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (read[i] == printed[i])
            continue;
        const QString base = QString(printed[i]).normalized(QString::NormalizationForm_D);
        if (base.isEmpty() || read[i] != base[0])
            return false;
    }
    return true;
}

bool holds(const std::set<QString>& cells, const QString& printed, bool unaccentedAllowed)
{
    return std::any_of(cells.begin(), cells.end(),
                       [&](const QString& cell) { return readsAs(cell, printed, unaccentedAllowed); });
}

// Every format written once and converted by LibreOffice in one run.
class SpreadsheetExport : public testing::TestWithParam<SheetCase> {
public:
    // The files are written once; LibreOffice converts, on first need, the
    // files that share the import filter of the format asked for (CTest runs
    // each case in a process of its own, so each converts only its own).
    static void SetUpTestSuite()
    {
        folder_ = new QTemporaryDir;
        for (const SheetCase& sheetCase : sheetCases)
            sheetCase.device()->writeToFile(threePageProof().document, file(sheetCase));
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
        csv_.clear();
    }

protected:
    static QString file(const SheetCase& sheetCase)
    {
        return folder_->filePath(QStringLiteral("comprovante-%1.%2")
                                     .arg(QString::fromLatin1(sheetCase.name).toLower(), sheetCase.device()->extension()));
    }
    static QString csv(const SheetCase& sheetCase)
    {
        const QString name = QString::fromLatin1(sheetCase.name);
        if (!csv_.count(name)) {
            const QString output = folder_->filePath(QStringLiteral("csv"));
            QDir().mkpath(output);
            std::vector<const SheetCase*> cases;
            QStringList files;
            for (const SheetCase& other : sheetCases)
                if (QByteArray(other.inputFilter) == QByteArray(sheetCase.inputFilter)) {
                    cases.push_back(&other);
                    files << file(other);
                }
            const QStringList texts =
                convertWithLibreOffice(files, csvTarget(), output, QString::fromLatin1(sheetCase.inputFilter));
            for (size_t i = 0; i < cases.size(); ++i)
                csv_[QString::fromLatin1(cases[i]->name)] = texts[static_cast<int>(i)];
        }
        return csv_[name];
    }

private:
    static QTemporaryDir* folder_;
    static std::map<QString, QString> csv_;
};

QTemporaryDir* SpreadsheetExport::folder_ = nullptr;
std::map<QString, QString> SpreadsheetExport::csv_;

bool isTime(const QString& text)
{
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    return time.match(text).hasMatch();
}

TEST_P(SpreadsheetExport, LibreOfficeReadsEveryAiringDateAndTotal)
{
    const ProofDocument& proof = threePageProof();
    const QString text = csv(GetParam());
    ASSERT_FALSE(text.isEmpty()) << "LibreOffice converted nothing";
    const std::vector<QStringList> rows = parseCsv(text);

    std::map<QString, int> times;
    std::set<int> timeColumns;
    std::set<QString> cells;
    for (const QStringList& row : rows)
        for (int column = 0; column < row.size(); ++column) {
            cells.insert(row[column]);
            if (isTime(row[column])) {
                ++times[row[column]];
                timeColumns.insert(column);
            }
        }
    EXPECT_EQ(times, proof.timeCounts());
    // The nine columns of times of the proof are nine sheet columns.
    EXPECT_EQ(timeColumns.size(), 9u);
    for (const QString& date : proof.dates())
        EXPECT_TRUE(cells.count(date)) << date.toStdString();
    const bool unaccented = GetParam().unaccentedAllowed;
    for (const QString& line : proof.stationLines)
        EXPECT_TRUE(holds(cells, line, unaccented)) << line.toStdString();
    EXPECT_TRUE(holds(cells, QStringLiteral("COMPROVANTE DE IRRADIAÇÃO"), unaccented));
    EXPECT_TRUE(cells.count(QString::number(proof.airings.size())));

    // The page header is one printed line, so one row: label, value, label, value.
    int headerRows = 0;
    for (const QStringList& row : rows) {
        if (!row.contains(QStringLiteral("Contrato:")))
            continue;
        ++headerRows;
        EXPECT_TRUE(row.contains(proof.contract));
        EXPECT_TRUE(row.contains(QStringLiteral("Cliente:")));
        EXPECT_TRUE(std::any_of(row.begin(), row.end(), [&](const QString& cell) {
            return readsAs(cell, proof.client, unaccented);
        })) << row.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(headerRows, 3);
    // Reading order: the title comes first, the last page's footer last.
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(std::any_of(rows.front().begin(), rows.front().end(), [&](const QString& cell) {
        return readsAs(cell, proof.stationLines.front(), unaccented);
    }));
    EXPECT_TRUE(rows.back().contains(QStringLiteral("Sonavex")));
}

INSTANTIATE_TEST_SUITE_P(Formats, SpreadsheetExport, testing::ValuesIn(sheetCases), testing_support::CaseName());

// The spreadsheet libraries people script with tell texts from numbers.
struct LibraryCase : testing_support::NamedCase {
    int sheetCase; // index into sheetCases
    const char* script;
};

// Each script prints the workbook's cells as JSON: [[row, column, "n" or "s", value], ...].
const LibraryCase libraryCases[] = {
    {"XlrdReadsXls", 0,
     "import sys, json, xlrd\n"
     "book = xlrd.open_workbook(sys.argv[1])\n"
     "out = []\n"
     "for sheet in book.sheets():\n"
     "    for r in range(sheet.nrows):\n"
     "        for c in range(sheet.ncols):\n"
     "            cell = sheet.cell(r, c)\n"
     "            if cell.ctype == xlrd.XL_CELL_NUMBER: out.append([r, c, 'n', cell.value])\n"
     "            elif cell.ctype == xlrd.XL_CELL_TEXT: out.append([r, c, 's', cell.value])\n"
     "            elif cell.ctype != xlrd.XL_CELL_EMPTY: out.append([r, c, 'other', str(cell.value)])\n"
     "print(json.dumps(out))\n"},
    {"OpenpyxlReadsXlsx", 1,
     "import sys, json, openpyxl\n"
     "book = openpyxl.load_workbook(sys.argv[1])\n"
     "out = []\n"
     "for sheet in book.worksheets:\n"
     "    for row in sheet.iter_rows():\n"
     "        for cell in row:\n"
     "            if cell.value is None: continue\n"
     "            kind = 'n' if cell.data_type == 'n' else ('s' if cell.data_type in ('s', 'inlineStr') else 'other')\n"
     "            out.append([cell.row - 1, cell.column - 1, kind, cell.value if kind != 'other' else str(cell.value)])\n"
     "print(json.dumps(out))\n"},
};

class SpreadsheetLibraryRead : public testing::TestWithParam<LibraryCase> {};

TEST_P(SpreadsheetLibraryRead, DatesAndTimesAreTextsAndTheTotalANumber)
{
    const ProofDocument& proof = threePageProof();
    QTemporaryDir folder;
    const auto device = sheetCases[GetParam().sheetCase].device();
    const QString file = folder.filePath(QStringLiteral("comprovante.") + device->extension());
    device->writeToFile(proof.document, file);

    const ProgramRun run = runPython(QString::fromLatin1(GetParam().script), {file});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonArray cells = QJsonDocument::fromJson(run.output.toUtf8()).array();
    ASSERT_FALSE(cells.isEmpty());

    std::map<QString, int> times;
    std::set<QString> dates;
    bool totalIsNumber = false;
    bool clientFound = false;
    for (const QJsonValue& value : cells) {
        const QJsonArray cell = value.toArray();
        const QString kind = cell[2].toString();
        EXPECT_NE(kind, QStringLiteral("other")) << cell[3].toString().toStdString();
        if (kind == QStringLiteral("s")) {
            const QString text = cell[3].toString();
            if (isTime(text))
                ++times[text];
            dates.insert(text);
            clientFound = clientFound || text == proof.client;
        } else if (cell[3].toDouble() == static_cast<double>(proof.airings.size())) {
            totalIsNumber = true;
        }
    }
    EXPECT_EQ(times, proof.timeCounts());
    for (const QString& date : proof.dates())
        EXPECT_TRUE(dates.count(date)) << date.toStdString();
    EXPECT_TRUE(clientFound);
    EXPECT_TRUE(totalIsNumber);
}

INSTANTIATE_TEST_SUITE_P(Readers, SpreadsheetLibraryRead, testing::ValuesIn(libraryCases),
                         testing_support::CaseName());

// Calc prints a worksheet on about as many pages as the report's PDF has:
// A4 in the report's orientation, its margins, a break where each report
// page ends and a scale at which each fits one printed page.
struct PrintCase : testing_support::NamedCase {
    int sheetCase; // index into sheetCases
    int days;
    int perDay;
};

const PrintCase printCases[] = {
    {"XlsThreePages", 0, 31, 27},
    {"XlsxThreePages", 1, 31, 27},
    {"XlsOneDayOf200", 0, 1, 200},
    {"Xlsx9000Airings", 1, 45, 200},
};

class SpreadsheetPrint : public testing::TestWithParam<PrintCase> {};

TEST_P(SpreadsheetPrint, CalcPrintsAboutThePdfsPageCount)
{
    const ProofDocument proof = makeProof(GetParam().days, GetParam().perDay);
    QTemporaryDir folder;
    const auto device = sheetCases[GetParam().sheetCase].device();
    const QString file = folder.filePath(QStringLiteral("impressao.") + device->extension());
    device->writeToFile(proof.document, file);
    convertWithLibreOffice({file}, QStringLiteral("pdf"), folder.filePath(QStringLiteral("pdf")));
    const int pages = testing_support::PdfProbe(folder.filePath(QStringLiteral("pdf/impressao.pdf"))).pageCount();
    const int pdfPages = static_cast<int>(proof.document.pages.size());
    EXPECT_LE(std::abs(pages - pdfPages), pdfPages / 10) << pages << " printed pages for " << pdfPages;
}

INSTANTIATE_TEST_SUITE_P(Formats, SpreadsheetPrint, testing::ValuesIn(printCases), testing_support::CaseName());

// A report longer than a sheet goes on on the next sheet at a page's start,
// with the page's header, and loses nothing. (The sheet is made short here
// so that a small proof needs more than one.)
TEST(XlsContinuation, EachSheetBeginsWithAPageAndNothingIsLost)
{
    const ProofDocument& proof = threePageProof();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("continua.xls"));
    report::XlsDevice(70).writeToFile(proof.document, file);

    const ProgramRun run = runPython(QStringLiteral("import sys, json, xlrd\n"
                                                    "book = xlrd.open_workbook(sys.argv[1])\n"
                                                    "print(json.dumps([[[str(c.value) for c in sheet.row(r)]"
                                                    " for r in range(sheet.nrows)] for sheet in book.sheets()]))\n"),
                                     {file});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonArray sheets = QJsonDocument::fromJson(run.output.toUtf8()).array();
    // Page 1 (53 rows) alone: page 2 would not fit beside it; the short
    // page 3 goes with page 2.
    EXPECT_EQ(sheets.size(), 2);
    std::map<QString, int> times;
    for (const QJsonValue& sheet : sheets) {
        const QJsonArray rows = sheet.toArray();
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_LE(rows.size(), 70);
        const QJsonArray first = rows.first().toArray();
        const bool pageStart = first.contains(QJsonValue(QStringLiteral("Contrato:"))) ||
                               first.contains(QJsonValue(proof.stationLines.front()));
        EXPECT_TRUE(pageStart) << QJsonDocument(first).toJson(QJsonDocument::Compact).toStdString();
        for (const QJsonValue& row : rows)
            for (const QJsonValue& cell : row.toArray())
                if (isTime(cell.toString()))
                    ++times[cell.toString()];
    }
    EXPECT_EQ(times, proof.timeCounts());
}

// The proof's columns sit in sheet columns with no thin spacer columns
// between them: every column Calc shows is at least two characters wide
// (openpyxl gives the widths stored, padding included).
TEST(XlsxColumns, NoColumnIsNarrowerThanTwoCharacters)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("colunas.xlsx"));
    report::XlsxDevice().writeToFile(threePageProof().document, file);
    const ProgramRun run = runPython(QStringLiteral("import sys, json, openpyxl\n"
                                                    "sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                                    "print(json.dumps([d.width for d in sheet.column_dimensions.values()]))\n"),
                                     {file});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonArray widths = QJsonDocument::fromJson(run.output.toUtf8()).array();
    ASSERT_GE(widths.size(), 9);
    for (const QJsonValue& width : widths)
        EXPECT_GE(width.toDouble(), 2.0) << run.output.toStdString();
}

} // namespace
