#include "ui/FileDialogService.h"
#include "ui/SaveFileDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QStringList exportFilters{"PDF (*.pdf)", "HTML (*.htm)", "Texto (*.txt)"};

class ScriptedFileDialogs : public ::testing::Test {
protected:
    void TearDown() override { ui::FileDialogService::clearScript(); }
};

TEST_F(ScriptedFileDialogs, AnswerInOrderAndRecordEveryRequest)
{
    ui::FileDialogService::scriptAnswers({{"/tmp/um.pdf", "PDF (*.pdf)"}, {"/tmp/dois.htm", "HTML (*.htm)"}});
    const ui::SaveFileRequest first{"Exportar", "/tmp", exportFilters, {}};
    const ui::SaveFileRequest second{"Exportar de novo", {}, exportFilters, "HTML (*.htm)"};

    ui::SaveFileAnswer answer = ui::FileDialogService::askSaveFileName(nullptr, first);
    EXPECT_EQ(answer.fileName, QString("/tmp/um.pdf"));
    EXPECT_EQ(answer.selectedFilter, QString("PDF (*.pdf)"));
    answer = ui::FileDialogService::askSaveFileName(nullptr, second);
    EXPECT_EQ(answer.fileName, QString("/tmp/dois.htm"));
    EXPECT_EQ(answer.selectedFilter, QString("HTML (*.htm)"));

    const QList<ui::SaveFileRequest>& requests = ui::FileDialogService::recordedRequests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].caption, QString("Exportar"));
    EXPECT_EQ(requests[0].directory, QString("/tmp"));
    EXPECT_EQ(requests[0].filters, exportFilters);
    EXPECT_TRUE(requests[0].selectedFilter.isEmpty());
    EXPECT_EQ(requests[1].caption, QString("Exportar de novo"));
    EXPECT_EQ(requests[1].selectedFilter, QString("HTML (*.htm)"));
}

TEST_F(ScriptedFileDialogs, AnExhaustedScriptAnswersCancelled)
{
    ui::FileDialogService::scriptAnswers({{"/tmp/um.pdf", "PDF (*.pdf)"}});
    ui::FileDialogService::askSaveFileName(nullptr, {"Exportar", {}, exportFilters, {}});
    EXPECT_TRUE(ui::FileDialogService::askSaveFileName(nullptr, {"Exportar", {}, exportFilters, {}}).fileName.isEmpty());
    EXPECT_EQ(ui::FileDialogService::recordedRequests().size(), 2);
}

TEST_F(ScriptedFileDialogs, ANewScriptStartsANewRecordAndClearingForgetsIt)
{
    ui::FileDialogService::scriptAnswers({});
    ui::FileDialogService::askSaveFileName(nullptr, {"Antes", {}, exportFilters, {}});
    ui::FileDialogService::scriptAnswers({{"/tmp/x.pdf", {}}});
    EXPECT_TRUE(ui::FileDialogService::recordedRequests().isEmpty());
    EXPECT_EQ(ui::FileDialogService::askSaveFileName(nullptr, {"Depois", {}, exportFilters, {}}).fileName,
              QString("/tmp/x.pdf"));
    ui::FileDialogService::clearScript();
    EXPECT_TRUE(ui::FileDialogService::recordedRequests().isEmpty());
}

TEST_F(ScriptedFileDialogs, WithoutAScriptNoScreenMeansCancelled)
{
    // The offscreen platform has nobody to answer: the program must not hang.
    ui::FileDialogService::clearScript();
    EXPECT_TRUE(ui::FileDialogService::askSaveFileName(nullptr, {"Exportar", {}, exportFilters, {}}).fileName.isEmpty());
}

// The real dialog, driven by keys and clicks as a user would.
class RealSaveDialog : public ::testing::Test {
protected:
    QTemporaryDir folder;

    ui::SaveFileRequest request(const QString& selected = {}) const
    {
        return {"Exportar relatório", folder.path(), exportFilters, selected};
    }

    static QLineEdit* nameEdit(QFileDialog& dialog) { return dialog.findChild<QLineEdit*>("fileNameEdit"); }
    static QPushButton* saveButton(QFileDialog& dialog)
    {
        return dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save);
    }
};

TEST_F(RealSaveDialog, AsksForANewFileWithPortugueseCaptions)
{
    ui::SaveFileDialog dialog(nullptr, request());
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.windowTitle(), QString("Exportar relatório"));
    ASSERT_NE(saveButton(dialog), nullptr);
    EXPECT_EQ(saveButton(dialog)->text().remove('&'), QString("Salvar"));
    EXPECT_EQ(dialog.nameFilters(), exportFilters);
    EXPECT_EQ(dialog.selectedNameFilter(), QString("PDF (*.pdf)"));
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
}

TEST_F(RealSaveDialog, PreselectsTheRequestedFilterAndReturnsTheOneLeftSelected)
{
    ui::SaveFileDialog dialog(nullptr, request("HTML (*.htm)"));
    EXPECT_EQ(dialog.selectedNameFilter(), QString("HTML (*.htm)"));
    dialog.show();
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    types->setCurrentIndex(2);
    QTest::keyClicks(nameEdit(dialog), "notas.txt");
    QTest::mouseClick(saveButton(dialog), Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const ui::SaveFileAnswer answer = dialog.answer();
    EXPECT_EQ(answer.fileName, QDir(folder.path()).filePath("notas.txt"));
    EXPECT_EQ(answer.selectedFilter, QString("Texto (*.txt)"));
}

TEST_F(RealSaveDialog, EscapeCancelsWithAnEmptyName)
{
    ui::SaveFileDialog dialog(nullptr, request());
    dialog.show();
    QTest::keyClicks(nameEdit(dialog), "abandonado.pdf");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.answer().fileName.isEmpty());
}

TEST_F(RealSaveDialog, AnExistingFileIsReplacedOnlyAfterConfirmation)
{
    QFile existing(QDir(folder.path()).filePath("antigo.pdf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    ui::SaveFileDialog dialog(nullptr, request());
    dialog.show();
    QTest::keyClicks(nameEdit(dialog), "antigo.pdf");

    QStringList questions;
    auto answerWith = [&questions](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [&questions, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            questions << box->text();
            box->button(button)->click();
        });
    };
    answerWith(QMessageBox::No);
    QTest::mouseClick(saveButton(dialog), Qt::LeftButton);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains("antigo.pdf")) << qPrintable(questions[0]);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());

    answerWith(QMessageBox::Yes);
    QTest::mouseClick(saveButton(dialog), Qt::LeftButton);
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.answer().fileName, existing.fileName());
}

} // namespace
