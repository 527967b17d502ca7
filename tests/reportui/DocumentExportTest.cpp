// "Gerar Arquivo" of a format written one file per page: the files beside the
// chosen name are replaced only when the user agrees, asked once for the set.

#include "reportui/DocumentExport.h"
#include "support/NamedCase.h"
#include "ui/FileDialogService.h"
#include "ui/ScriptedAnswerer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using report::DocumentExport;

namespace {

report::Document pages(int count)
{
    report::Document document;
    document.title = QStringLiteral("Comprovante de Irradiação");
    for (int p = 1; p <= count; ++p) {
        report::Page page{QSizeF(210, 297), {}};
        report::TextItem text;
        text.box = QRectF(20, 20, 100, 8);
        text.text = QStringLiteral("Folha %1").arg(p);
        page.items.emplace_back(text);
        document.pages.push_back(page);
    }
    return document;
}

// Picks the format of `id` in the export dialog and confirms it.
void answerExportDialog(const QString& id)
{
    QTimer::singleShot(0, [id] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("ExportDialog"))
            return;
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("formatBox"));
        for (const report::ExportFormat& format : report::exportFormats())
            if (format.id == id)
                types->setCurrentIndex(types->findText(format.filter));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
}

const QByteArray oldContent = "a file of the user's that is no image";

struct ReplaceCase : testing_support::NamedCase {
    QStringList existing;           // files there before the export
    ui::MessageBox::Button answer;  // to the question, when asked
    QString question;               // expected text; empty: no question
    bool written;                   // the five pages written
};

class PerPageExport : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(PerPageExport, AsksOnceForTheFilesBesideTheChosenName)
{
    const ReplaceCase& c = GetParam();
    QTemporaryDir dir;
    for (const QString& name : c.existing) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(oldContent);
    }
    ui::ScriptedAnswerer answers;
    answers.queue(c.answer);
    ui::FileDialogService::scriptAnswers({{dir.filePath(QStringLiteral("proof.bmp")), QString()}});
    answerExportDialog(QStringLiteral("bmp"));
    DocumentExport exporting(nullptr);
    ASSERT_TRUE(exporting.ask());
    const QString written = exporting.write(pages(5));
    ui::FileDialogService::clearScript();

    if (c.question.isEmpty()) {
        EXPECT_TRUE(answers.boxes().isEmpty()) << answers.texts().join('|').toStdString();
    } else {
        ASSERT_EQ(answers.boxes().size(), 1);
        EXPECT_EQ(answers.boxes()[0].text, c.question);
        EXPECT_EQ(answers.boxes()[0].caption, QStringLiteral("Confirmação"));
        EXPECT_EQ(answers.boxes()[0].icon, ui::MessageBox::Icon::Question);
    }
    const QStringList names = {QStringLiteral("proof.bmp"), QStringLiteral("proof2.bmp"), QStringLiteral("proof3.bmp"),
                               QStringLiteral("proof4.bmp"), QStringLiteral("proof5.bmp")};
    if (c.written) {
        EXPECT_EQ(written, dir.filePath(QStringLiteral("proof.bmp")));
        for (const QString& name : names) {
            QImageReader image(dir.filePath(name));
            EXPECT_TRUE(image.canRead()) << name.toStdString();
        }
    } else {
        EXPECT_TRUE(written.isEmpty());
        for (const QString& name : names) {
            QFile file(dir.filePath(name));
            if (c.existing.contains(name)) {
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(file.readAll(), oldContent) << name.toStdString() << " was replaced";
            } else {
                EXPECT_FALSE(file.exists()) << name.toStdString() << " was written";
            }
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.written ? 5 : c.existing.size())
        << "no temporary file is left";
}

const QString two = QStringLiteral("Esta exportação grava um arquivo por página e 2 arquivos com esses nomes já "
                                   "existem. Deseja substituí-los?");

INSTANTIATE_TEST_SUITE_P(
    DocumentExport, PerPageExport,
    ::testing::Values(
        ReplaceCase{{"NoneThere"}, {}, ui::MessageBox::Button::No, {}, true},
        ReplaceCase{{"OnlyTheChosenNameConfirmedInTheFileDialog"}, {QStringLiteral("proof.bmp")},
                    ui::MessageBox::Button::No, {}, true},
        ReplaceCase{{"TwoBesideRefused"}, {QStringLiteral("proof3.bmp"), QStringLiteral("proof5.bmp")},
                    ui::MessageBox::Button::No, two, false},
        ReplaceCase{{"ChosenAndOneBesideAccepted"}, {QStringLiteral("proof.bmp"), QStringLiteral("proof2.bmp")},
                    ui::MessageBox::Button::Yes, two, true},
        ReplaceCase{{"OneBesideRefused"}, {QStringLiteral("proof4.bmp")}, ui::MessageBox::Button::No,
                    QStringLiteral("Esta exportação grava um arquivo por página e 1 arquivo com esses nomes já "
                                   "existe. Deseja substituí-lo?"),
                    false}),
    testing_support::CaseName());

TEST(DocumentExportQuestion, CountsInBrazilianNotation)
{
    EXPECT_TRUE(DocumentExport::replaceQuestion(1234).contains(QStringLiteral(" 1.234 arquivos ")))
        << DocumentExport::replaceQuestion(1234).toStdString();
    EXPECT_TRUE(DocumentExport::replaceQuestion(28).contains(QStringLiteral(" 28 arquivos ")));
}

} // namespace
