// COMPROVANTES run as the real program without a display, against the
// proofs the search window's "Gerar Arquivo" writes in this process.

#include "ProofFixture.h"

#include "airing/ProofExporter.h"
#include "airing/ProofFileName.h"
#include "core/Ansi.h"
#include "support/ExportReaders.h"
#include "support/NamedCase.h"
#include "support/PdfArchivalCheck.h"
#include "support/PdfProbe.h"
#include "ui/FileDialogService.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using testing_support::PdfProbe;

namespace {

struct Contract {
    QByteArray contract;
    QByteArray client; // Windows-1252, as stored
    int airings;
    QString file; // the proof's name
};

// Accented and hostile client names; two clients under one number; two
// names that are one once made safe and one but for letter case. The longest
// name the column holds (45 characters of three bytes each in UTF-8) is cut
// to the 120 bytes a file name may have.
const QList<Contract> contracts = {
    {"1040", "Padaria P\xe3o Dourado", 130, u"1040 - Padaria Pão Dourado.pdf"_qs},
    {"2001", "A/B", 3, u"2001 - A_B.pdf"_qs},
    {"2002", "\xc7\xe0:*?", 4, u"2002 - Çà___.pdf"_qs},
    {"2003", QByteArray(45, '\x85'), 2, u"2003 - "_qs + QString(36, u'…') + u".pdf"_qs},
    {"3000", "Cliente Dois", 6, u"3000 - Cliente Dois.pdf"_qs},
    {"3000", "Cliente Um", 5, u"3000 - Cliente Um.pdf"_qs},
    {"3001", "Bar \"do Z\xe9\"; Filial", 2, u"3001 - Bar _do Zé_; Filial.pdf"_qs},
    {"3002", "A<B", 1, u"3002 - A_B.pdf"_qs},
    {"3002", "a>b", 1, u"3002 - a_b (2).pdf"_qs},
};

const QString periodFolder = QStringLiteral("Comprovantes/2026-09");
const QRegularExpression printedAt(QStringLiteral("\\d\\d/\\d\\d/\\d\\d\\d\\d \\d\\d:\\d\\d(:\\d\\d)?"));

QByteArray transparentLogo()
{
    // Transparent but for a disc in the middle: the corners show what lies beneath.
    QImage logo(120, 40, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setBrush(QColor(20, 90, 170));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(60, 20), 15, 15);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 && std::abs(a.blue() - b.blue()) <= 12;
}

class Comprovantes : public testing_support::ProofFixture {
protected:
    void SetUp() override
    {
        ProofFixture::SetUp();
        for (const Contract& c : contracts)
            for (int i = 0; i < c.airings; ++i)
                addAiring(c.contract, c.client, "08:00", "SPOT " + c.contract, QDate(2026, 9, 1 + i % 30),
                          QTime(6, 0).addSecs(i * 97).toString().toLatin1());
        // Outside the period, and a contract the window never offers.
        addAiring("1040", "Padaria P\xe3o Dourado", "23:00", "SPOT 1040", QDate(2026, 8, 31), "23:59:59");
        addAiring("1040", "Padaria P\xe3o Dourado", "00:00", "SPOT 1040", QDate(2026, 10, 1), "00:00:00");
        addAiring("0", "Sem contrato", "08:00", "AVULSO", QDate(2026, 9, 5), "08:00:00");
        flush();
        ui::FileDialogService::clearScript();
        // The program opens the database files itself: this process lets go of them.
        data.reset();
        banco.reset();
    }

    void TearDown() override
    {
        ui::FileDialogService::clearScript();
        ProofFixture::TearDown();
    }

    void reopen()
    {
        banco = std::make_unique<TDMBanco>();
        data = std::make_unique<TDM_Irradiacao>(*banco);
    }

    // The real program, as a timer starts it: no display of any kind.
    testing_support::TempProgramFolder::RunResult runTask(const QStringList& arguments) const
    {
        const QString copy = folder.copyExecutable();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // The private runtime folder systemd gives the service (RuntimeDirectory=).
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QDir::rootPath());
        process.start(copy, QStringList{QStringLiteral("COMPROVANTES")} + arguments);
        testing_support::TempProgramFolder::RunResult result;
        result.finished = process.waitForFinished(120000);
        if (!result.finished)
            process.kill(), process.waitForFinished();
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.output = process.readAllStandardOutput();
        result.errors = process.readAllStandardError();
        return result;
    }

    // "Gerar Arquivo" in the search window's way: the export dialog answered
    // with PDF to a file, the file dialog with `path`.
    QString windowProof(const Contract& c, const QString& path)
    {
        airing::ProofSelection chosen = selection(QDate(2026, 9, 1), QDate(2026, 9, 30));
        chosen.byClient = true;
        chosen.contract = c.contract;
        chosen.client = c.client;
        ui::FileDialogService::scriptAnswers({{path, QString()}});
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog && dialog->objectName() == QLatin1String("ExportDialog"))
                dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        return airing::ProofExporter(*data, nullptr).run(chosen);
    }

    QTemporaryDir runtime;

    QStringList entries(const QString& relative) const
    {
        return QDir(folder.file(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    static QStringList expectedFiles(const QString& except = {})
    {
        QStringList files{QStringLiteral("indice.csv")};
        for (const Contract& c : contracts)
            if (c.file != except)
                files << c.file;
        files.sort();
        return files;
    }

    // The unattended proof of a contract has the text and pages of the one the
    // window's "Gerar Arquivo" writes, with the contract's airings counted.
    // Returns its text.
    QString expectTheWindowsProof(const Contract& c)
    {
        const QString unattended = folder.file(periodFolder + u'/' + c.file);
        const QString window = windowProof(c, windowFolder_.filePath(QStringLiteral("janela.pdf")));
        EXPECT_FALSE(window.isEmpty());
        const QString text = textOf(unattended);
        EXPECT_EQ(text, textOf(window)) << "the unattended proof is the window's";
        EXPECT_EQ(PdfProbe(unattended).pageCount(), PdfProbe(window).pageCount());
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Total de Inserções:\\s+%1\\b").arg(c.airings))))
            << text.toStdString();
        return text;
    }
    QTemporaryDir windowFolder_;

    // The proof's text as a reader gets it, without the time it was printed.
    static QString textOf(const QString& path)
    {
        return PdfProbe(path).layoutText().replace(printedAt, QStringLiteral("<impresso em>"));
    }
};

TEST_F(Comprovantes, WritesEachContractsProofAsGerarArquivoDoesWithAnIndex)
{
    const auto run = runTask({QStringLiteral("2026-09")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    EXPECT_EQ(entries(periodFolder), expectedFiles()) << "one proof per contract and client, nothing else left";

    // One line per proof, then the summary.
    const QStringList lines = QString::fromUtf8(run.output).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), contracts.size() + 1) << run.output.toStdString();
    for (qsizetype i = 0; i < contracts.size(); ++i)
        EXPECT_TRUE(lines[i].contains(contracts[i].file)) << lines[i].toStdString();
    EXPECT_TRUE(lines.last().contains(QStringLiteral("9 comprovante(s)"))) << lines.last().toStdString();
    EXPECT_TRUE(lines.last().contains(QStringLiteral("01/09/2026 a 30/09/2026"))) << lines.last().toStdString();

    reopen();
    for (const Contract& c : contracts) {
        SCOPED_TRACE(c.file.toStdString());
        const QString unattended = folder.file(periodFolder + u'/' + c.file);
        const QString text = expectTheWindowsProof(c);
        EXPECT_FALSE(text.contains(QStringLiteral("31/08/2026"))) << "airings outside the period left out";
        EXPECT_EQ(PdfProbe(unattended).info(QStringLiteral("Subject")),
                  QStringLiteral("Contrato %1 - %2; período de 01/09/2026 a 30/09/2026")
                      .arg(QString::fromLatin1(c.contract), core::Ansi::decode(c.client)));
    }

    // The index, as LibreOffice reads it with ";" between UTF-8 fields.
    const QByteArray index = folder.read(periodFolder + QStringLiteral("/indice.csv"));
    EXPECT_TRUE(index.startsWith("\xEF\xBB\xBF")) << "byte-order mark";
    EXPECT_TRUE(index.contains("\r\n3001;\"Bar \"\"do Z\xc3\xa9\"\"; Filial\";2;\"3001 - Bar _do Z\xc3\xa9_; Filial.pdf\"\r\n"))
        << "quoted as RFC 4180 says";
    QTemporaryDir converted;
    const QStringList read = export_test::convertWithLibreOffice({folder.file(periodFolder + QStringLiteral("/indice.csv"))},
                                                                 export_test::csvTarget(), converted.path(),
                                                                 QStringLiteral("CSV:59,34,76,1"));
    ASSERT_EQ(read.size(), 1);
    const std::vector<QStringList> rows = export_test::parseCsv(read[0]);
    ASSERT_EQ(rows.size(), static_cast<size_t>(contracts.size() + 1)) << read[0].toStdString();
    EXPECT_EQ(rows[0], (QStringList{u"Contrato"_qs, u"Cliente"_qs, u"Inserções"_qs, u"Arquivo"_qs}));
    for (qsizetype i = 0; i < contracts.size(); ++i) {
        const Contract& c = contracts[i];
        EXPECT_EQ(rows[i + 1], (QStringList{QString::fromLatin1(c.contract), core::Ansi::decode(c.client),
                                            QString::number(c.airings), c.file}));
    }
}

TEST_F(Comprovantes, EveryProofIsArchivalPdfWithTheLogoLaidOnWhite)
{
    adm->execute("UPDATE TB_EMPRESA SET EMP_LOGOMARCA = x'" + transparentLogo().toHex() + "'");
    const auto run = runTask({QStringLiteral("2026-09")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    reopen();
    QTemporaryDir windowFolder;
    const QString window = windowProof(contracts[0], windowFolder.filePath(QStringLiteral("janela.pdf")));
    QStringList written{window};
    for (const Contract& c : contracts)
        written << folder.file(periodFolder + u'/' + c.file);
    for (const QString& path : written) {
        testing_support::expectPdfA1b(path);
        EXPECT_EQ(PdfProbe(path).info(QStringLiteral("Title")), QStringLiteral("Comprovante de Irradiação"));
        EXPECT_EQ(PdfProbe(path).info(QStringLiteral("Author")), QStringLiteral("sonavex-util"));
    }
    const QString meta = QString::fromUtf8(testing_support::runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), written[1]}));
    EXPECT_TRUE(meta.contains(QStringLiteral("Contrato 1040 - Padaria Pão Dourado; período de 01/09/2026 a 30/09/2026")))
        << "the subject in the XMP metadata too: " << meta.toStdString();

    // The logo as the file holds it: opaque, white where it was transparent.
    for (const QString& path : {written[0], written[1]}) {
        QTemporaryDir images;
        testing_support::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), path, images.filePath(QStringLiteral("img"))});
        const QStringList found = QDir(images.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        ASSERT_EQ(found.size(), 1) << "the logo alone, without a mask";
        const QImage logo(images.filePath(found[0]));
        ASSERT_EQ(logo.size(), QSize(120, 40));
        // The image is stored compressed with loss: colours within a few steps.
        EXPECT_TRUE(near(logo.pixelColor(2, 2), QColor(Qt::white))) << path.toStdString();
        EXPECT_TRUE(near(logo.pixelColor(117, 37), QColor(Qt::white))) << path.toStdString();
        EXPECT_TRUE(near(logo.pixelColor(60, 20), QColor(20, 90, 170))) << path.toStdString();
    }
}

TEST_F(Comprovantes, AFailedProofIsNamedAndTheCompleteOnesStay)
{
    // A folder where a proof is to go refuses it, for root as for anyone.
    const QString blocked = contracts[3].file;
    folder.makeFolder(periodFolder + u'/' + blocked);
    const auto run = runTask({QStringLiteral("2026-09")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    const QString errors = QString::fromUtf8(run.errors);
    EXPECT_TRUE(errors.startsWith(QStringLiteral("Contrato 2003 - ") + QString(45, u'…') + u':')) << errors.toStdString();
    EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();

    QStringList expected = expectedFiles();
    EXPECT_EQ(entries(periodFolder), expected) << "the later proofs written, no temporary file left";
    for (const Contract& c : contracts)
        if (c.file != blocked) {
            EXPECT_GE(PdfProbe(folder.file(periodFolder + u'/' + c.file)).pageCount(), 1) << c.file.toStdString();
        }
    const QString index = QString::fromUtf8(folder.read(periodFolder + QStringLiteral("/indice.csv")));
    EXPECT_EQ(index.count(QStringLiteral("\r\n")), contracts.size()) << "the proofs written, not the failed one";
    EXPECT_FALSE(index.contains(QStringLiteral("2003;")));
    EXPECT_TRUE(QString::fromUtf8(run.output).contains(QStringLiteral("8 comprovante(s)")));
    EXPECT_TRUE(QString::fromUtf8(run.output).contains(QStringLiteral("1 com falha")));
}

// Client names the database takes for one (they differ by trailing blanks)
// make one proof, as the window's query makes one; a contract's airings with
// no client, which sort before its named ones, fail alone and the proof after
// them still gets all its rows.
TEST_F(Comprovantes, NamesEqualButForTrailingBlanksAreOneProofAndAMissingClientFailsAlone)
{
    reopen();
    addAiring("4000", "", "08:00", "SPOT 4000", QDate(2026, 9, 3), "07:00:00");
    addAiring("4000", "Loja Azul", "08:00", "SPOT 4000", QDate(2026, 9, 2), "08:00:00");
    addAiring("4000", "Loja Azul  ", "09:00", "SPOT 4000B", QDate(2026, 9, 2), "09:30:00");
    addAiring("4000", "Loja Azul", "10:00", "SPOT 4000", QDate(2026, 9, 4), "10:00:00");
    addAiring("4001", "Loja Verde", "10:00", "SPOT 4001", QDate(2026, 9, 4), "10:00:00");
    flush();
    data.reset();
    banco.reset();

    const auto run = runTask({QStringLiteral("2026-09")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    const QString errors = QString::fromUtf8(run.errors);
    EXPECT_TRUE(errors.startsWith(QStringLiteral("Contrato 4000 - : o registro de irradiações não tem o nome do cliente")))
        << errors.toStdString();
    EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();

    reopen();
    for (const Contract& c : {Contract{"4000", "Loja Azul", 3, u"4000 - Loja Azul.pdf"_qs},
                              Contract{"4001", "Loja Verde", 1, u"4001 - Loja Verde.pdf"_qs}}) {
        SCOPED_TRACE(c.file.toStdString());
        expectTheWindowsProof(c);
    }
    const QString index = QString::fromUtf8(folder.read(periodFolder + QStringLiteral("/indice.csv")));
    EXPECT_TRUE(index.contains(QStringLiteral("\r\n4000;Loja Azul;3;4000 - Loja Azul.pdf\r\n"))) << index.toStdString();
    EXPECT_TRUE(index.contains(QStringLiteral("\r\n4001;Loja Verde;1;4001 - Loja Verde.pdf"))) << index.toStdString();
    // Every contract of the table still has its own proof.
    for (const Contract& c : contracts)
        EXPECT_GE(PdfProbe(folder.file(periodFolder + u'/' + c.file)).pageCount(), 1) << c.file.toStdString();
}

TEST_F(Comprovantes, ARunAgainReplacesThePeriodsFiles)
{
    ASSERT_EQ(runTask({QStringLiteral("2026-09")}).exitCode, 0);
    const QString path = folder.file(periodFolder + u'/' + contracts[1].file);
    EXPECT_TRUE(PdfProbe(path).layoutText().contains(QRegularExpression(QStringLiteral("Total de Inserções:\\s+3\\b"))));
    for (int i = 0; i < 4; ++i)
        addAiring("2001", "A/B", "09:00", "SPOT 2001", QDate(2026, 9, 20), QTime(9, i).toString().toLatin1());
    flush();
    // A contract whose airings are gone; files of someone else's beside the proofs.
    audio->execute("DELETE FROM TB_IRRADIACAO WHERE IRR_CONTRATO = '2002'");
    folder.write(periodFolder + QStringLiteral("/notas.pdf"), "%PDF-1.4 de outra pessoa");
    const auto again = runTask({QStringLiteral("2026-09")});
    ASSERT_EQ(again.exitCode, 0) << again.errors.toStdString();
    QStringList expected = expectedFiles(contracts[2].file);
    expected << QStringLiteral("notas.pdf");
    expected.sort();
    EXPECT_EQ(entries(periodFolder), expected) << "the same names, no second copies; the proof without airings gone";
    EXPECT_TRUE(QString::fromUtf8(again.output).contains(contracts[2].file + QStringLiteral(" removido")))
        << again.output.toStdString();
    EXPECT_TRUE(PdfProbe(path).layoutText().contains(QRegularExpression(QStringLiteral("Total de Inserções:\\s+7\\b"))));
    EXPECT_TRUE(folder.read(periodFolder + QStringLiteral("/indice.csv")).contains("\r\n2001;A/B;7;2001 - A_B.pdf\r\n"));
}

TEST_F(Comprovantes, PeriodAndFolderArguments)
{
    const auto run = runTask({QStringLiteral("05/09/2026"), QStringLiteral("06/09/2026"), folder.file(QStringLiteral("saida"))});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(folder.exists(QStringLiteral("Comprovantes")));
    // Airings fall on day 1 + i % 30: only the contracts of five airings or more reach the 5th.
    EXPECT_EQ(entries(QStringLiteral("saida")),
              (QStringList{u"1040 - Padaria Pão Dourado.pdf"_qs, u"3000 - Cliente Dois.pdf"_qs,
                           u"3000 - Cliente Um.pdf"_qs, u"indice.csv"_qs}));
    EXPECT_TRUE(PdfProbe(folder.file(QStringLiteral("saida/1040 - Padaria Pão Dourado.pdf")))
                    .layoutText()
                    .contains(QRegularExpression(QStringLiteral("Período de:\\s+05/09/2026\\s+a\\s+06/09/2026"))));

    const auto period = runTask({QStringLiteral("05/09/2026"), QStringLiteral("06/09/2026")});
    ASSERT_EQ(period.exitCode, 0);
    EXPECT_EQ(entries(QStringLiteral("Comprovantes")), QStringList{u"20260905-20260906"_qs});
}

TEST_F(Comprovantes, WithoutArgumentsThePreviousCalendarMonth)
{
    const QDate month = QDate::currentDate().addMonths(-1);
    addAiring("4000", "Mercado", "08:00", "SPOT 4000", QDate(month.year(), month.month(), 1), "08:00:00");
    addAiring("4000", "Mercado", "08:00", "SPOT 4000", QDate(month.year(), month.month(), month.daysInMonth()), "22:00:00");
    flush();
    const auto run = runTask({});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString expectedFolder = QStringLiteral("Comprovantes/") + month.toString(QStringLiteral("yyyy-MM"));
    EXPECT_EQ(entries(expectedFolder), (QStringList{u"4000 - Mercado.pdf"_qs, u"indice.csv"_qs}));
    EXPECT_TRUE(PdfProbe(folder.file(expectedFolder + QStringLiteral("/4000 - Mercado.pdf")))
                    .layoutText()
                    .contains(QRegularExpression(QStringLiteral("Total de Inserções:\\s+2\\b"))));
}

struct MalformedRun : testing_support::NamedCase {
    QStringList arguments;
};

class ComprovantesArguments : public ::testing::TestWithParam<MalformedRun> {};

TEST_P(ComprovantesArguments, MalformedEndsWithStatusTwoWritingNothing)
{
    testing_support::TempProgramFolder folder;
    folder.copyExecutable();
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const auto run = folder.run(QStringList{QStringLiteral("COMPROVANTES")} + GetParam().arguments);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
    const QString errors = QString::fromUtf8(run.errors);
    EXPECT_TRUE(errors.contains(QRegularExpression(QStringLiteral("(^|\n)Argumento inválido \"[^\n]*\": "))))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Uso: sonavex-util COMPROVANTES"))) << errors.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before)
        << "nothing written";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComprovantesArguments,
    ::testing::Values(MalformedRun{{"MonthThirteen"}, {"2026-13"}},
                      MalformedRun{{"MonthWithoutLeadingZero"}, {"2026-1"}},
                      MalformedRun{{"IsoDay"}, {"2026-09-01"}},
                      MalformedRun{{"DayThatDoesNotExist"}, {"31/09/2026", "30/10/2026"}},
                      MalformedRun{{"EndBeforeStart"}, {"30/09/2026", "01/09/2026"}},
                      MalformedRun{{"StartWithoutEnd"}, {"01/09/2026"}},
                      MalformedRun{{"ArgumentTooMany"}, {"2026-09", "pasta", "outra"}},
                      MalformedRun{{"EmptyFolder"}, {"2026-09", ""}}),
    testing_support::CaseName());

} // namespace
