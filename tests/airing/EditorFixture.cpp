#include "EditorFixture.h"

#include "airing/TDM_Irradiacao.h"
#include "airing/TFrmEditaIrradiacao.h"
#include "airing/TFrmIrradicao.h"
#include "fb/Database.h"
#include "fb/Transaction.h"
#include "ui/DataButtonBar.h"
#include "ui/DatePicker.h"
#include "ui/MaskedTimeEdit.h"

#include <QApplication>

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace airing_testing {

void EditorFixture::TearDown()
{
    closeEditor();
    AiringFixture::TearDown();
}

void EditorFixture::openEditor(const QByteArray& device)
{
    if (!window)
        openWindow();
    dataModule->openDeviceContracts(device);
    editor = new TFrmEditaIrradiacao(dataModule.get(), window.get());
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setModal(false);
    editor->show();
    editor->activateWindow();
    QApplication::setActiveWindow(editor);
}

void EditorFixture::closeEditor()
{
    if (editor)
        editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QSet<QString> EditorFixture::enabledButtons() const
{
    QSet<QString> names;
    for (QToolButton* button : editor->toolbar->findChildren<QToolButton*>())
        if (button->isEnabled() && button->objectName().startsWith("dbSBtn"))
            names << button->objectName();
    return names;
}

void EditorFixture::expectNewPaoDouradoRow(int code, const QDate& date, const QByteArray& time) const
{
    const QVariantList row = stored(code); // read by another attachment
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row[0].toByteArray(), QByteArray("100"));
    EXPECT_EQ(row[1].toByteArray(), ansi("Padaria Pão Dourado"));
    EXPECT_EQ(row[2].toByteArray(), QByteArray("10:00"));
    EXPECT_EQ(row[3].toByteArray(), QByteArray("PAO.WAV"));
    EXPECT_EQ(row[4].toByteArray(), QByteArray("PAO DOURADO 30S"));
    EXPECT_EQ(row[5].toByteArray(), time);
    EXPECT_EQ(row[6].toByteArray(), QByteArray("C"));
    EXPECT_TRUE(row[7].isNull()); // duration never set
    EXPECT_EQ(row[8].toDateTime(), QDateTime(date, QTime(0, 0)));
}

QVariantList EditorFixture::stored(int code) const
{
    return audio
        ->rows("SELECT IRR_CONTRATO, IRR_CLIENTE, IRR_BREAK, IRR_ARQUIVO, IRR_NOMEDISPOSITIVO, IRR_HORA, IRR_TIPO, "
               "IRR_TEMPO, IRR_DATA FROM TB_IRRADIACAO WHERE IRR_CODIGO = " +
               QByteArray::number(code))
        .value(0);
}

QList<int> EditorFixture::storedCodes() const
{
    QList<int> codes;
    for (const QVariantList& row : audio->rows("SELECT IRR_CODIGO FROM TB_IRRADIACAO ORDER BY 1"))
        codes << row.value(0).toInt();
    return codes;
}

void EditorFixture::click(QWidget* button) const
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void EditorFixture::typeTime(const QString& digits) const
{
    editor->MeHora->setFocus();
    QTest::keyClick(editor->MeHora, Qt::Key_Home);
    QTest::keyClicks(editor->MeHora, digits);
}

void EditorFixture::typeDate(const QString& digits) const
{
    editor->MeData->setFocus();
    QTest::keyClick(editor->MeData, Qt::Key_Home);
    QTest::keyClicks(editor->MeData, digits);
}

RowLock::RowLock(const QByteArray& location, const QByteArray& updateSql)
    : database_(std::make_unique<fb::Database>()), transaction_(std::make_unique<fb::Transaction>())
{
    database_->setLocation(location);
    transaction_->setDatabase(database_.get());
    database_->executeImmediate(transaction_->handle(), updateSql);
}

RowLock::~RowLock()
{
    transaction_->rollback();
    database_->close();
}

} // namespace airing_testing
