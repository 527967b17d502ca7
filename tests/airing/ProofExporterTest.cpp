#include "ProofFixture.h"

#include "airing/ProofExporter.h"
#include "airing/TDM_Irradiacao.h"
#include "fb/Dataset.h"
#include "report/export/ExportFormats.h"
#include "support/ExportReaders.h"
#include "support/PdfProbe.h"
#include "ui/FileDialogService.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using airing::ProofSelection;
using testing_support::PdfProbe;

namespace {

enum class Choice { File, Printer, Cancel };

// The export format of this id, as the dialogs list it.
report::ExportFormat formatOf(const QString& id)
{
    for (const report::ExportFormat& format : report::exportFormats())
        if (format.id == id)
            return format;
    ADD_FAILURE() << "no export format " << id.toStdString();
    return {};
}

// Answers the export dialog as a user would, once it is open; `type`, when
// given, is the file type picked in its list.
void answerExportDialog(Choice choice, bool* seen, const QString& type = {})
{
    QTimer::singleShot(0, [choice, seen, type] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("ExportDialog"))
            return;
        *seen = true;
        if (choice == Choice::Cancel) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
            return;
        }
        if (choice == Choice::Printer)
            dialog->findChild<QRadioButton*>(QStringLiteral("printerChoice"))->setChecked(true);
        if (!type.isEmpty()) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("formatBox"));
            types->setCurrentIndex(types->findText(formatOf(type).filter));
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
}

class ProofExport : public testing_support::ProofFixture {
protected:
    void SetUp() override
    {
        ProofFixture::SetUp();
        for (int i = 0; i < 30; ++i)
            addAiring("1040", "Padaria", "08:00", "PADARIA", day, QTime(8, 0).addSecs(i * 60).toString().toLatin1());
        flush();
        chosen = selection(day, day);
        chosen.byClient = true;
        chosen.contract = "1040";
        chosen.client = "Padaria";
        ui::FileDialogService::clearScript();
    }
    void TearDown() override
    {
        ui::FileDialogService::clearScript();
        ProofFixture::TearDown();
    }

    QStringList filesIn(const QString& folderPath) const
    {
        return QDir(folderPath).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    const QDate day{2026, 12, 10};
    ProofSelection chosen;
};

TEST_F(ProofExport, WritesThePdfUnderTheNameGivenAddingItsExtension)
{
    QDir().mkpath(folder.file(QStringLiteral("saida")));
    const QString target = folder.file(QStringLiteral("saida/comprovante"));
    ui::FileDialogService::scriptAnswers({{target, QString()}});
    airing::ProofExporter exporter(*data, nullptr);
    bool dialogSeen = false;
    answerExportDialog(Choice::File, &dialogSeen);
    const QString written = exporter.run(chosen);
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(written, target + QStringLiteral(".pdf"));
    EXPECT_EQ(filesIn(folder.file(QStringLiteral("saida"))), QStringList{QStringLiteral("comprovante.pdf")});
    PdfProbe pdf(written);
    EXPECT_EQ(pdf.info(QStringLiteral("Title")), QStringLiteral("Comprovante de Irradiação"));
    EXPECT_TRUE(pdf.layoutText().contains(QStringLiteral("08:29:00")));
    // The question offered PDF first and chosen, with no name remembered.
    ASSERT_EQ(ui::FileDialogService::recordedRequests().size(), 1);
    const ui::SaveFileRequest& request = ui::FileDialogService::recordedRequests()[0];
    EXPECT_TRUE(request.filters.value(0).contains(QStringLiteral("*.pdf")));
    EXPECT_EQ(request.selectedFilter, request.filters.value(0));
    EXPECT_TRUE(request.directory.isEmpty());
}

TEST_F(ProofExport, AsksTheNameOnEveryExportAndKeepsAGivenExtension)
{
    const QString first = folder.file(QStringLiteral("um.PDF"));
    const QString second = folder.file(QStringLiteral("dois.pdf"));
    ui::FileDialogService::scriptAnswers({{first, QString()}, {second, QString()}});
    airing::ProofExporter exporter(*data, nullptr);
    bool seen = false;
    answerExportDialog(Choice::File, &seen);
    EXPECT_EQ(exporter.run(chosen), first);
    answerExportDialog(Choice::File, &seen);
    EXPECT_EQ(exporter.run(chosen), second);
    EXPECT_EQ(ui::FileDialogService::recordedRequests().size(), 2);
    EXPECT_EQ(PdfProbe(first).pageCount(), 1);
    EXPECT_EQ(PdfProbe(second).pageCount(), 1);
}

TEST_F(ProofExport, CancelWritesNothingAndLeavesTheQueryOpen)
{
    const QStringList before = filesIn(folder.path());
    airing::ProofExporter exporter(*data, nullptr);
    bool seen = false;
    answerExportDialog(Choice::Cancel, &seen);
    EXPECT_TRUE(exporter.run(chosen).isEmpty());
    EXPECT_TRUE(seen);
    EXPECT_TRUE(ui::FileDialogService::recordedRequests().isEmpty());

    ui::FileDialogService::scriptAnswers({{QString(), QString()}}); // "Cancelar" in the file dialog
    answerExportDialog(Choice::File, &seen);
    EXPECT_TRUE(exporter.run(chosen).isEmpty());
    EXPECT_EQ(filesIn(folder.path()), before);
    EXPECT_TRUE(data->Q_Irradiacao->isOpen());
    EXPECT_FALSE(data->Q_Irradiacao->isEmpty());
}

TEST_F(ProofExport, FailedWriteShowsTheFileAndTheSystemsReason)
{
    const QStringList before = filesIn(folder.path());
    const QString target = folder.file(QStringLiteral("pasta que sumiu/comprovante.pdf"));
    ui::FileDialogService::scriptAnswers({{target, QString()}});
    airing::ProofExporter exporter(*data, nullptr);
    bool seen = false;
    answerExportDialog(Choice::File, &seen);
    EXPECT_TRUE(exporter.run(chosen).isEmpty());
    ASSERT_EQ(answers->texts().size(), 1);
    const QString message = answers->texts()[0];
    const QString head = QStringLiteral("Não foi possível gravar o arquivo \"") + target + QStringLiteral("\": ");
    EXPECT_TRUE(message.startsWith(head)) << message.toStdString();
    EXPECT_GT(message.size(), head.size() + 3) << "the system's reason follows";
    EXPECT_EQ(answers->boxes()[0].icon, ui::MessageBox::Icon::Error);
    EXPECT_EQ(filesIn(folder.path()), before);
}

TEST_F(ProofExport, PrinterChoiceGoesThroughThePrintDialog)
{
    const QString output = folder.file(QStringLiteral("impresso.pdf"));
    airing::ProofExporter exporter(*data, nullptr);
    bool exportSeen = false;
    bool printSeen = false;
    answerExportDialog(Choice::Printer, &exportSeen);
    // The print dialog opens once the export dialog has closed.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            printSeen = true;
            dialog->printer()->setOutputFileName(output);
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
                if (edit->objectName() == QLatin1String("filename"))
                    edit->setText(output);
            dialog->accept();
        });
    });
    EXPECT_TRUE(exporter.run(chosen).isEmpty());
    EXPECT_TRUE(exportSeen);
    EXPECT_TRUE(printSeen);
    EXPECT_TRUE(ui::FileDialogService::recordedRequests().isEmpty());
    PdfProbe pdf(output);
    EXPECT_EQ(pdf.pageCount(), 1);
    EXPECT_TRUE(pdf.layoutText().contains(QStringLiteral("08:00:00")));
}

TEST_F(ProofExport, OffersEveryFormatAndWritesTheTypeLeftSelected)
{
    // The file dialog's type wins over the export dialog's; the name typed has no extension.
    const report::ExportFormat excel = formatOf(QStringLiteral("xlsx"));
    const QString target = folder.file(QStringLiteral("planilha"));
    ui::FileDialogService::scriptAnswers({{target, excel.filter}});
    airing::ProofExporter exporter(*data, nullptr);
    bool seen = false;
    answerExportDialog(Choice::File, &seen);
    const QString written = exporter.run(chosen);
    EXPECT_TRUE(seen);
    ASSERT_EQ(written, target + QStringLiteral(".xlsx"));

    ASSERT_EQ(ui::FileDialogService::recordedRequests().size(), 1);
    QStringList offered;
    for (const report::ExportFormat& format : report::exportFormats())
        offered << format.filter;
    offered << QStringLiteral("Todos os arquivos (*)");
    EXPECT_EQ(ui::FileDialogService::recordedRequests()[0].filters, offered);

    // Read back by openpyxl: every airing time as printed, the total a number.
    const export_test::ProgramRun read = export_test::runPython(
        QStringLiteral("import sys, json, openpyxl\n"
                       "book = openpyxl.load_workbook(sys.argv[1])\n"
                       "print(json.dumps([c.value for s in book.worksheets for r in s.iter_rows() for c in r "
                       "if c.value is not None]))\n"),
        {written});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    const QJsonArray cells = QJsonDocument::fromJson(read.output.toUtf8()).array();
    QStringList texts;
    bool totalIsNumber = false;
    for (const QJsonValue& cell : cells) {
        texts << cell.toVariant().toString();
        totalIsNumber = totalIsNumber || (cell.isDouble() && cell.toInt() == 30);
    }
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(texts.contains(QTime(8, 0).addSecs(i * 60).toString())) << i;
    EXPECT_TRUE(texts.join(QLatin1Char(' ')).contains(QStringLiteral("1040"))) << "the contract";
    EXPECT_TRUE(totalIsNumber) << read.output.toStdString();
}

TEST_F(ProofExport, TheTypePickedInTheExportDialogSetsTheExtension)
{
    const QString target = folder.file(QStringLiteral("paginas"));
    ui::FileDialogService::scriptAnswers({{target, QString()}});
    airing::ProofExporter exporter(*data, nullptr);
    bool seen = false;
    answerExportDialog(Choice::File, &seen, QStringLiteral("htm"));
    const QString written = exporter.run(chosen);
    ASSERT_EQ(written, target + QStringLiteral(".htm"));
    ASSERT_EQ(ui::FileDialogService::recordedRequests().size(), 1);
    EXPECT_EQ(ui::FileDialogService::recordedRequests()[0].selectedFilter, formatOf(QStringLiteral("htm")).filter);
    // The page parses as HTML and holds the airings.
    const export_test::ProgramRun parsed =
        export_test::runProgram(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"), written});
    EXPECT_EQ(parsed.exitCode, 0) << parsed.errors.toStdString();
    QFile page(written);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("08:00:00")));
    EXPECT_TRUE(html.contains(QStringLiteral("08:29:00")));
}

} // namespace
