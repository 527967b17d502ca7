#include "ProofFixture.h"

#include "airing/ProofExporter.h"
#include "airing/TDM_Irradiacao.h"
#include "fb/Dataset.h"
#include "support/PdfProbe.h"
#include "ui/FileDialogService.h"

#include <QApplication>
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

// Answers the export dialog as a user would, once it is open.
void answerExportDialog(Choice choice, bool* seen)
{
    QTimer::singleShot(0, [choice, seen] {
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
    const QString head = QStringLiteral("Não foi possível gravar o arquivo ") + target + QStringLiteral(": ");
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

} // namespace
