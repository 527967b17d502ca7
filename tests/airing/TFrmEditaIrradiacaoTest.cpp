#include "EditorFixture.h"

#include "airing/TDM_EditaIrradiacao.h"
#include "airing/TDM_Irradiacao.h"
#include "airing/TFrmEditaIrradiacao.h"
#include "airing/TFrmIrradicao.h"
#include "core/ShortDateFormat.h"
#include "db/TDMBanco.h"
#include "fb/ChangeWriter.h"
#include "fb/Dataset.h"
#include "fb/Transaction.h"

#include <QHeaderView>
#include "ui/DataButtonBar.h"
#include "ui/DataFieldEdit.h"
#include "ui/DataGridView.h"
#include "ui/DataLookupList.h"
#include "ui/DatePicker.h"
#include "ui/MaskedTimeEdit.h"
#include "support/NamedCase.h"

#include <QRadioButton>
#include <QGroupBox>
#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using airing_testing::EditorFixture;
using airing_testing::RowLock;
using airing_testing::ansi;
using ui::MessageBox;
using State = fb::Dataset::State;

const QString invalidTime = QStringLiteral("Invalid input value.  Use escape key to abandon changes");

class Editor : public EditorFixture {
protected:
    fb::Dataset* altera() const { return editor->DM_EditaIrradiacao->Q_Altera; }
    QStringList gridColumn(int column) const { return AiringFixture::column(editor->DBGrid1, column); }
    void clickGridRow(int row) const
    {
        ui::DataGridView* grid = editor->DBGrid1;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
    }
    void pickBlockDown(int steps) const
    {
        editor->LBBreak->setFocus();
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(editor->LBBreak, Qt::Key_Down);
    }
};

TEST_F(Editor, OpensOnTheEarliestRowWithDatesMonthFirst)
{
    openEditor();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edição de Comprovante de Irradiação"));
    EXPECT_EQ(altera()->state(), State::Browse);
    EXPECT_EQ(altera()->currentRow(), 0);
    EXPECT_EQ(editor->MeData->date(), QDate(2025, 2, 1));
    EXPECT_EQ(editor->MeHora->timeText(), QStringLiteral("07:30:00"));
    EXPECT_EQ(dataModule->Q_Break->fieldByName("IRR_BREAK").asBytes(), QByteArray("07:30"));
    EXPECT_EQ(editor->LBBreak->keyValue().toByteArray(), QByteArray("07:30"));
    EXPECT_EQ(editor->DBEdit1->text(), QStringLiteral("100"));
    EXPECT_EQ(editor->DBEdit2->text(), QStringLiteral("Padaria Pão Dourado"));
    EXPECT_EQ(editor->DBEdit4->text(), QStringLiteral("PAO DOURADO 30S"));
    EXPECT_TRUE(editor->DBEdit1->isReadOnly());
    EXPECT_EQ(gridColumn(0), (QStringList{"07:30", "08:00", "09:00"}));
    EXPECT_EQ(gridColumn(2), (QStringList{"02/01/2025", "03/01/2025", "03/03/2025"}));
    EXPECT_EQ(gridColumn(3), (QStringList{"07:30:00", "08:00:10", "09:00:10"}));
    EXPECT_EQ(editor->DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    EXPECT_TRUE(editor->DBGrid1->horizontalHeader()->font().bold());
    EXPECT_EQ(core::ShortDateFormat::format(), QStringLiteral("MM/dd/yyyy"));
    EXPECT_EQ(editor->dbSBtnNew->toolTip(), QStringLiteral("Adicionar"));
    EXPECT_EQ(editor->dbSBtnEdit->toolTip(), QStringLiteral("Alterar"));
    EXPECT_EQ(editor->dbSBtnCancel->toolTip(), QStringLiteral("Cancelar"));
    EXPECT_EQ(editor->dbSBtnDelete9->toolTip(), QStringLiteral("Excluir"));
    EXPECT_EQ(editor->dbSBtnSave->toolTip(), QStringLiteral("Gravar"));
    EXPECT_EQ(editor->SpeedButton1->toolTip(), QStringLiteral("Fechar"));
    EXPECT_FALSE(editor->dbSBtnSave->icon().isNull());
    EXPECT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
}

TEST_F(Editor, ClosingRestoresTheDayFirstDateFormat)
{
    openEditor();
    closeEditor();
    EXPECT_EQ(core::ShortDateFormat::format(), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(core::ShortDateFormat::toText(QDate(2025, 3, 4)), QStringLiteral("04/03/2025"));
}

TEST_F(Editor, ButtonsFollowTheStateOfTheQuery)
{
    const QSet<QString> none;
    const QSet<QString> browsing = {"dbSBtnNew", "dbSBtnEdit", "dbSBtnDelete9"};
    const QSet<QString> editing = {"dbSBtnCancel", "dbSBtnSave"};
    openWindow();
    dataModule->openDeviceContracts("PAO DOURADO 30S");
    editor = new TFrmEditaIrradiacao(dataModule.get(), window.get());
    EXPECT_EQ(enabledButtons(), none) << "closed";
    editor->show();
    EXPECT_EQ(enabledButtons(), browsing) << "browsing";
    EXPECT_TRUE(editor->SpeedButton1->isEnabled());
    click(editor->dbSBtnNew);
    EXPECT_EQ(altera()->state(), State::Insert);
    EXPECT_EQ(enabledButtons(), editing) << "adding";
    click(editor->dbSBtnCancel);
    EXPECT_EQ(enabledButtons(), browsing);
    click(editor->dbSBtnEdit);
    EXPECT_EQ(altera()->state(), State::Edit);
    EXPECT_EQ(enabledButtons(), editing) << "changing";
    click(editor->dbSBtnCancel);
    closeEditor();

    openEditor("NAO EXISTE");
    EXPECT_TRUE(altera()->isEmpty());
    EXPECT_EQ(enabledButtons(), QSet<QString>{"dbSBtnNew"}) << "empty";
    EXPECT_EQ(editor->DBEdit1->text(), QString());
    EXPECT_EQ(editor->MeData->date(), QDate(2025, 3, 4));
}

TEST_F(Editor, NewRowIsKeyedAndSavedWithTheMasterRowAndThePickedBlock)
{
    openEditor();
    click(editor->dbSBtnNew);
    EXPECT_EQ(altera()->fieldByName("IRR_CODIGO").asInteger(), 51);
    EXPECT_EQ(editor->MeHora->timeText(), QStringLiteral("  :  :  "));
    EXPECT_EQ(editor->MeHora->displayText(), QStringLiteral("__:__:__"));
    EXPECT_EQ(editor->MeData->date(), QDate(2025, 3, 4));
    EXPECT_EQ(dataModule->Q_Break->currentRow(), 0);
    pickBlockDown(3); // 07:30 -> 10:00
    EXPECT_EQ(altera()->fieldByName("IRR_BREAK").asBytes(), QByteArray("10:00"));
    EXPECT_EQ(altera()->state(), State::Insert);
    editor->MeData->setFocus();
    editor->MeData->setDate(QDate(2025, 3, 2));
    typeTime("142530");
    click(editor->dbSBtnSave);

    EXPECT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
    EXPECT_EQ(altera()->state(), State::Browse);
    // Committed at once: another attachment reads it.
    expectNewPaoDouradoRow(51, QDate(2025, 3, 2), "14:25:30");
    EXPECT_EQ(gridColumn(0).size(), 4); // shown without reading the list again
}

TEST_F(Editor, SaveWithNoBlockPickedTakesTheFirstBlock)
{
    openEditor();
    click(editor->dbSBtnNew);
    typeTime("061500");
    click(editor->dbSBtnSave);
    EXPECT_EQ(stored(51).value(2).toByteArray(), QByteArray("07:30"));
    EXPECT_EQ(stored(51).value(5).toByteArray(), QByteArray("06:15:00"));
}

TEST_F(Editor, ChangedRowOfAnOlderContractTakesTheLatestContractRow)
{
    openEditor();
    clickGridRow(0); // code 8, contract 101
    click(editor->dbSBtnEdit);
    typeTime("073100");
    click(editor->dbSBtnSave);
    const QVariantList row = stored(8);
    EXPECT_EQ(row[0].toByteArray(), QByteArray("100"));
    EXPECT_EQ(row[1].toByteArray(), ansi("Padaria Pão Dourado"));
    EXPECT_EQ(row[2].toByteArray(), QByteArray("07:30"));
    EXPECT_EQ(row[3].toByteArray(), QByteArray("PAO.WAV"));
    EXPECT_EQ(row[5].toByteArray(), QByteArray("07:31:00"));
    EXPECT_EQ(row[7].toByteArray(), QByteArray("00:30")); // duration left as it was
    EXPECT_EQ(row[8].toDateTime(), QDateTime(QDate(2025, 2, 1), QTime(0, 0)));
}

TEST_F(Editor, PickingABlockWhileBrowsingStartsAChange)
{
    openEditor();
    clickGridRow(1); // 08:00
    EXPECT_EQ(editor->MeHora->timeText(), QStringLiteral("08:00:10"));
    pickBlockDown(1);
    EXPECT_EQ(altera()->state(), State::Edit);
    EXPECT_EQ(altera()->fieldByName("IRR_BREAK").asBytes(), QByteArray("09:00"));
    click(editor->dbSBtnSave);
    EXPECT_EQ(stored(1).value(2).toByteArray(), QByteArray("09:00"));
}

TEST_F(Editor, ACancelledNewRowLeavesAKeyGap)
{
    openEditor();
    clickGridRow(2);
    click(editor->dbSBtnNew);
    EXPECT_EQ(altera()->fieldByName("IRR_CODIGO").asInteger(), 51);
    click(editor->dbSBtnCancel);
    // A dropped new row is a record change: the boxes show the current row.
    EXPECT_EQ(editor->MeHora->timeText(), QStringLiteral("09:00:10"));
    EXPECT_EQ(editor->MeData->date(), QDate(2025, 3, 3));
    click(editor->dbSBtnNew);
    typeTime("200000");
    click(editor->dbSBtnSave);
    EXPECT_TRUE(stored(51).isEmpty());
    EXPECT_FALSE(stored(52).isEmpty());
}

TEST_F(Editor, ADroppedChangeKeepsWhatWasTyped)
{
    openEditor();
    click(editor->dbSBtnEdit);
    typeTime("111111");
    click(editor->dbSBtnCancel);
    EXPECT_EQ(altera()->state(), State::Browse);
    EXPECT_EQ(editor->MeHora->timeText(), QStringLiteral("11:11:11"));
    EXPECT_EQ(stored(8).value(5).toByteArray(), QByteArray("07:30:00"));
}

TEST_F(Editor, DeleteAsksAndYesDeletesAndCommits)
{
    openEditor();
    clickGridRow(1);
    answers->queue(MessageBox::Button::Yes);
    click(editor->dbSBtnDelete9);
    ASSERT_EQ(answers->boxes().size(), 1);
    const MessageBox& box = answers->boxes().first();
    EXPECT_EQ(box.caption, QStringLiteral("Confirmação"));
    EXPECT_EQ(box.text, QStringLiteral("Deseja realmente excluir?"));
    EXPECT_EQ(box.icon, MessageBox::Icon::Question);
    EXPECT_EQ(box.buttons, (QList<MessageBox::Button>{MessageBox::Button::Yes, MessageBox::Button::No}));
    EXPECT_EQ(box.defaultButton, MessageBox::Button::No);
    EXPECT_TRUE(stored(1).isEmpty()); // committed at once
    EXPECT_EQ(gridColumn(3), (QStringList{"07:30:00", "09:00:10"}));
    // The row that becomes current is shown in the boxes.
    EXPECT_EQ(editor->MeHora->timeText(), QStringLiteral("09:00:10"));
}

TEST_F(Editor, DeleteAnsweredNoChangesNothing)
{
    openEditor();
    answers->queue(MessageBox::Button::No);
    click(editor->dbSBtnDelete9);
    EXPECT_EQ(answers->boxes().size(), 1);
    EXPECT_EQ(gridColumn(3).size(), 3);
    EXPECT_FALSE(stored(8).isEmpty());
    EXPECT_EQ(altera()->state(), State::Browse);
}

TEST_F(Editor, CtrlDelInTheGridAsksItsOwnQuestion)
{
    openEditor();
    clickGridRow(2);
    answers->queue(MessageBox::Button::Cancel);
    QTest::keyClick(editor->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(answers->boxes().size(), 1);
    EXPECT_EQ(answers->boxes().first().text, QStringLiteral("Delete record?"));
    EXPECT_EQ(answers->boxes().first().buttons,
              (QList<MessageBox::Button>{MessageBox::Button::Ok, MessageBox::Button::Cancel}));
    EXPECT_FALSE(stored(2).isEmpty());
    answers->queue(MessageBox::Button::Ok);
    QTest::keyClick(editor->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(stored(2).isEmpty());
    EXPECT_EQ(gridColumn(3), (QStringList{"07:30:00", "08:00:10"}));
}

TEST_F(Editor, ADeletionSurvivesAnAbnormalEnd)
{
    openEditor();
    answers->queue(MessageBox::Button::Yes);
    click(editor->dbSBtnDelete9);
    // The run dies: nothing commits at the end.
    banco->Trans_Audio->rollback();
    EXPECT_TRUE(stored(8).isEmpty());
}

TEST_F(Editor, AFailingDeleteKeepsTheRowAndShowsTheDatabaseText)
{
    openEditor();
    RowLock lock(audio->location(), "UPDATE TB_IRRADIACAO SET IRR_HORA = '00:00:00' WHERE IRR_CODIGO = 8");
    answers->queue(MessageBox::Button::Yes);
    click(editor->dbSBtnDelete9);
    ASSERT_EQ(answers->boxes().size(), 2);
    EXPECT_TRUE(answers->texts().at(1).contains("update conflicts")) << answers->texts().at(1).toStdString();
    EXPECT_EQ(gridColumn(3).size(), 3);
}

TEST_F(Editor, AFailingPostKeepsTheChangeAndShowsTheDatabaseText)
{
    openEditor();
    clickGridRow(2);
    click(editor->dbSBtnEdit);
    typeTime("093000");
    {
        RowLock lock(audio->location(), "UPDATE TB_IRRADIACAO SET IRR_HORA = '00:00:00' WHERE IRR_CODIGO = 2");
        click(editor->dbSBtnSave);
    }
    ASSERT_EQ(answers->boxes().size(), 1);
    EXPECT_EQ(answers->boxes().first().icon, MessageBox::Icon::Error);
    EXPECT_TRUE(answers->texts().first().contains("update conflicts")) << answers->texts().first().toStdString();
    EXPECT_EQ(altera()->state(), State::Edit);
    EXPECT_EQ(altera()->fieldByName("IRR_HORA").asBytes(), QByteArray("09:30:00"));
    EXPECT_EQ(stored(2).value(5).toByteArray(), QByteArray("09:00:10"));
    // Once the other attachment lets go, saving again works.
    click(editor->dbSBtnSave);
    EXPECT_EQ(stored(2).value(5).toByteArray(), QByteArray("09:30:00"));
}

TEST_F(Editor, SavingARowAnotherProgramDeletedIsReportedAndTheChangeStays)
{
    openEditor();
    clickGridRow(2); // code 2
    click(editor->dbSBtnEdit);
    typeTime("093000");
    audio->execute("DELETE FROM TB_IRRADIACAO WHERE IRR_CODIGO = 2"); // another program, committed
    click(editor->dbSBtnSave);
    ASSERT_EQ(answers->boxes().size(), 1);
    EXPECT_EQ(answers->boxes().first().icon, MessageBox::Icon::Error);
    EXPECT_EQ(answers->texts().first(), fb::ChangeWriter::rowGoneOnModify);
    EXPECT_EQ(altera()->state(), State::Edit);
    EXPECT_EQ(altera()->fieldByName("IRR_HORA").asBytes(), QByteArray("09:30:00"));
    EXPECT_EQ(editor->MeHora->timeText(), QStringLiteral("09:30:00"));
    // The list still holds the row as read, not the time that was not saved.
    EXPECT_EQ(altera()->valueAt(2, altera()->fieldIndex("IRR_HORA")).toByteArray(),
              QByteArray("09:00:10"));
    EXPECT_TRUE(stored(2).isEmpty());
    EXPECT_EQ(storedCodes().size(), 8);
}

TEST_F(Editor, DeletingARowAnotherProgramDeletedIsReported)
{
    openEditor();
    clickGridRow(1); // code 1
    audio->execute("DELETE FROM TB_IRRADIACAO WHERE IRR_CODIGO = 1");
    answers->queue(MessageBox::Button::Yes);
    click(editor->dbSBtnDelete9);
    ASSERT_EQ(answers->boxes().size(), 2);
    EXPECT_EQ(answers->boxes().at(1).icon, MessageBox::Icon::Error);
    EXPECT_EQ(answers->texts().at(1), fb::ChangeWriter::rowGoneOnDelete);
    EXPECT_EQ(gridColumn(3), (QStringList{"07:30:00", "08:00:10", "09:00:10"}));
    EXPECT_EQ(altera()->currentRow(), 1);
}

TEST_F(Editor, AFailingKeyDropsTheNewRow)
{
    audio->execute("DROP GENERATOR GEN_IRRADIACAO");
    openEditor();
    click(editor->dbSBtnNew);
    ASSERT_EQ(answers->boxes().size(), 1);
    EXPECT_TRUE(answers->texts().first().contains("GEN_IRRADIACAO")) << answers->texts().first().toStdString();
    EXPECT_EQ(altera()->state(), State::Browse);
    EXPECT_EQ(gridColumn(3).size(), 3);
}

struct TimeCase : testing_support::NamedCase {
    QList<int> keys; // typed from the first position; Qt::Key_Right skips one
    const char* text;
    bool saved;
};

class TimeOnSave : public Editor, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeOnSave, OnlyARealTimeOfDayIsSaved)
{
    const TimeCase& c = GetParam();
    openEditor();
    click(editor->dbSBtnNew);
    editor->MeHora->setFocus();
    QTest::keyClick(editor->MeHora, Qt::Key_Home);
    for (int key : c.keys)
        QTest::keyClick(editor->MeHora, static_cast<Qt::Key>(key));
    EXPECT_EQ(editor->MeHora->timeText(), QString::fromLatin1(c.text));
    editor->DBGrid1->setFocus();
    answers->boxes(); // a refused leaving is checked elsewhere
    const qsizetype before = answers->boxes().size();
    editor->MeHora->setFocus();
    click(editor->dbSBtnSave);
    if (c.saved) {
        EXPECT_EQ(answers->boxes().size(), before);
        EXPECT_EQ(stored(51).value(5).toByteArray(), QByteArray(c.text));
        EXPECT_EQ(altera()->state(), State::Browse);
    } else {
        ASSERT_EQ(answers->boxes().size(), before + 1);
        EXPECT_EQ(answers->boxes().last().text, invalidTime);
        EXPECT_EQ(altera()->state(), State::Insert);
        EXPECT_TRUE(editor->MeHora->hasFocus());
        EXPECT_TRUE(stored(51).isEmpty());
        EXPECT_TRUE(altera()->fieldByName("IRR_HORA").isNull()); // nothing filled in
    }
}

INSTANTIATE_TEST_SUITE_P(
    Save, TimeOnSave,
    ::testing::Values(
        TimeCase{"Untouched", {}, "  :  :  ", false},
        TimeCase{"MinutesMissing", {Qt::Key_1, Qt::Key_2}, "12:  :  ", false},
        TimeCase{"HoursAbove23", {Qt::Key_2, Qt::Key_4, Qt::Key_0, Qt::Key_0, Qt::Key_0, Qt::Key_0}, "24:00:00", false},
        TimeCase{"MinutesAbove59", {Qt::Key_1, Qt::Key_2, Qt::Key_6, Qt::Key_0, Qt::Key_0, Qt::Key_0}, "12:60:00", false},
        TimeCase{"SecondsAbove59", {Qt::Key_1, Qt::Key_2, Qt::Key_0, Qt::Key_0, Qt::Key_7, Qt::Key_5}, "12:00:75", false},
        TimeCase{"LastSecond", {Qt::Key_2, Qt::Key_3, Qt::Key_5, Qt::Key_9, Qt::Key_5, Qt::Key_9}, "23:59:59", true},
        TimeCase{"FirstHourPositionBlank", {Qt::Key_Right, Qt::Key_9, Qt::Key_0, Qt::Key_5, Qt::Key_0, Qt::Key_0},
                 " 9:05:00", true}),
    testing_support::CaseName());

struct DateCase : testing_support::NamedCase {
    const char* digits; // typed from the first position of the date box
    const char* shown;
    QDate saved;        // invalid: refused
};

const DateCase dateCases[] = {
    {"DayBeyondFebruary", "31022026", "31/02/2026", QDate()},
    {"ZeroDayAndMonth", "00002026", "00/00/2026", QDate()},
    {"TwentyNinthOfFebruaryInACommonYear", "29022025", "29/02/2025", QDate()},
    {"DayBeyondAThirtyDayMonth", "31042026", "31/04/2026", QDate()},
    {"MonthThirteen", "01132026", "01/13/2026", QDate()},
    {"BeforeTheCalendar", "01011899", "01/01/1899", QDate()},
    {"LeapDay", "29022024", "29/02/2024", QDate(2024, 2, 29)},
    {"LastDayOfFebruary", "28022026", "28/02/2026", QDate(2026, 2, 28)},
};

class DateOnSave : public Editor, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateOnSave, AnImpossibleDateIsRefusedNeverSavedAsAnother)
{
    const DateCase& c = GetParam();
    openEditor();
    click(editor->dbSBtnNew);
    typeTime("101010");
    typeDate(QString::fromLatin1(c.digits));
    EXPECT_EQ(editor->MeData->text(), QString::fromLatin1(c.shown)); // as typed, never corrected
    editor->MeHora->setFocus(); // leaving the date box
    QCoreApplication::processEvents();
    if (c.saved.isValid()) {
        EXPECT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
        click(editor->dbSBtnSave);
        EXPECT_TRUE(answers->boxes().isEmpty()) << answers->texts().join('|').toStdString();
        EXPECT_EQ(stored(51).value(8).toDateTime(), QDateTime(c.saved, QTime(0, 0)));
        return;
    }
    ASSERT_EQ(answers->boxes().size(), 1);
    EXPECT_EQ(answers->boxes().first().text, invalidTime);
    EXPECT_TRUE(editor->MeData->hasFocus());
    EXPECT_EQ(editor->MeData->text(), QString::fromLatin1(c.shown));
    click(editor->dbSBtnSave);
    QCoreApplication::processEvents();
    ASSERT_EQ(answers->boxes().size(), 2);
    EXPECT_EQ(answers->boxes().last().text, invalidTime);
    EXPECT_TRUE(editor->MeData->hasFocus());
    EXPECT_EQ(altera()->state(), State::Insert);
    EXPECT_TRUE(altera()->fieldByName("IRR_HORA").isNull()); // nothing filled in
    EXPECT_TRUE(stored(51).isEmpty());
    // Esc abandons the typing: the date the box held comes back.
    QTest::keyClick(editor->MeData, Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->MeData->text(), QStringLiteral("04/03/2025"));
    click(editor->dbSBtnSave);
    EXPECT_EQ(answers->boxes().size(), 2);
    EXPECT_EQ(stored(51).value(8).toDateTime(), QDateTime(QDate(2025, 3, 4), QTime(0, 0)));
}

INSTANTIATE_TEST_SUITE_P(Save, DateOnSave, ::testing::ValuesIn(dateCases), testing_support::CaseName());

TEST_F(Editor, LeavingTheTimeBoxHalfTypedIsRefusedAndEscAbandons)
{
    openEditor();
    editor->MeHora->setFocus();
    editor->MeHora->selectAll();
    QTest::keyClick(editor->MeHora, Qt::Key_Delete);
    QTest::keyClick(editor->MeHora, Qt::Key_Home);
    QTest::keyClicks(editor->MeHora, "12");
    EXPECT_EQ(editor->MeHora->timeText(), QStringLiteral("12:  :  "));
    QTest::keyClick(editor->MeHora, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(answers->boxes().size(), 1);
    EXPECT_EQ(answers->boxes().first().text, invalidTime);
    EXPECT_TRUE(editor->MeHora->hasFocus());
    QTest::keyClick(editor->MeHora, Qt::Key_Escape);
    EXPECT_EQ(editor->MeHora->timeText(), QStringLiteral("07:30:00"));
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClick(editor->MeHora, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(answers->boxes().size(), 1);
    EXPECT_FALSE(editor->MeHora->hasFocus());
}

TEST_F(Editor, ClosingDropsAnUnsavedAdditionWithoutAQuestion)
{
    openEditor();
    click(editor->dbSBtnNew);
    typeTime("101010");
    click(editor->SpeedButton1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(answers->boxes().isEmpty());
    EXPECT_TRUE(stored(51).isEmpty());
    EXPECT_EQ(storedCodes().size(), 9);
}

TEST_F(Editor, EditarOpensItModallyForTheSelectedDeviceName)
{
    openWindow();
    QTest::mouseClick(window->cbCliente, Qt::LeftButton, {}, QPoint(8, window->cbCliente->height() / 2));
    QRadioButton* material = window->RGLocalizar->findChildren<QRadioButton*>().at(1);
    QTest::mouseClick(material, Qt::LeftButton, {}, QPoint(8, material->height() / 2));
    ui::DataGridView* devices = window->DBGridDispositivo;
    QTest::mouseClick(devices->viewport(), Qt::LeftButton, {},
                      devices->visualRect(devices->model()->index(3, 0)).center()); // PAO DOURADO 30S
    QString seenDevice;
    QString seenFormat;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<TFrmEditaIrradiacao*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        modal = shown->isModal();
        seenDevice = shown->DBEdit4->text();
        seenFormat = core::ShortDateFormat::format();
        shown->LBBreak->setFocus();
        QTest::keyClick(shown->LBBreak, Qt::Key_Down); // moves Q_Break to 08:00
        QTest::mouseClick(shown->SpeedButton1, Qt::LeftButton);
    });
    QTest::mouseClick(window->BEditar, Qt::LeftButton);
    EXPECT_TRUE(modal);
    EXPECT_EQ(seenDevice, QStringLiteral("PAO DOURADO 30S"));
    EXPECT_EQ(seenFormat, QStringLiteral("MM/dd/yyyy"));
    EXPECT_EQ(core::ShortDateFormat::format(), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(dataModule->Q_Busca->currentRow(), 2); // the latest contract row
    EXPECT_EQ(window->selection().block, QByteArray("08:00")); // where the editor left the block list
    EXPECT_TRUE(window->findChildren<TFrmEditaIrradiacao*>().isEmpty()); // freed when closed
}

} // namespace
