#include "PurgeFixture.h"

#include "housekeeping/TDM_DeletaComerciais.h"
#include "housekeeping/TFManutencaoComercial.h"
#include "support/NamedCase.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "core/Clock.h"

#include <QPushButton>
#include <QTest>

namespace {

using housekeeping_testing::PurgeRunFixture;
using housekeeping_testing::RowLock;
using ui::MessageBox;

const QString failure = QStringLiteral("Não foi possível remover os dados obsoletos");

class TFManutencaoComercialTest : public PurgeRunFixture<TDM_DeletaComerciais, TFManutencaoComercial> {
protected:
    QList<int> commercials() const { return keysOf("TB_COMERCIAL", "COM_CODIGO"); }
    QList<int> breaks() const { return keysOf("TB_BREAK", "BREAK_CODIGO"); }
};

TEST_F(TFManutencaoComercialTest, WaitsWithTheButtonAndTheAnimationHidden)
{
    open();
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Manutenção de Dados..."));
    EXPECT_EQ(window->size(), QSize(331, 70));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()); // not resizable
    EXPECT_EQ(window->BitBtnPreencher->text(), QStringLiteral("   &Iniciar Manutenção"));
    EXPECT_TRUE(window->BitBtnPreencher->font().bold());
    EXPECT_TRUE(window->AnimaComercial->isHidden());
    EXPECT_FALSE(window->AnimaComercial->isActive());
    EXPECT_EQ(window->AnimaComercial->size(), QSize(304, 60));
    EXPECT_GE(window->AnimaComercial->y(), window->height()); // below the visible area
    EXPECT_TRUE(answers.boxes().isEmpty());
}

struct CutOffCase : testing_support::NamedCase {
    QDateTime now;
    QStringList commercialDates;
    QStringList breakDates;
    QList<int> commercialsLeft;
    QList<int> breaksLeft;
};

class CutOffTest : public TFManutencaoComercialTest, public ::testing::WithParamInterface<CutOffCase> {};

TEST_P(CutOffTest, RemovesEverythingDatedBeforeToday)
{
    const CutOffCase& c = GetParam();
    core::Clock::set(c.now);
    insertDated("TB_COMERCIAL", "COM_CODIGO", "COM_DATA", c.commercialDates);
    insertDated("TB_BREAK", "BREAK_CODIGO", "BREAK_DATA", c.breakDates);
    open();
    window->show();

    window->BitBtnPreencher->click();

    EXPECT_EQ(answers.boxes().size(), 0) << answers.texts().join('|').toStdString();
    // The purge uncovered the animation, then the window closed and the run ended.
    EXPECT_EQ(window->frameGeometry().height(), 172);
    EXPECT_FALSE(window->AnimaComercial->isHidden());
    EXPECT_TRUE(window->AnimaComercial->isActive());
    EXPECT_EQ(window->BitBtnPreencher->text(), QStringLiteral("Removendo dados obsoletos..."));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ui::Application::terminated());
    endRun();
    EXPECT_EQ(commercials(), c.commercialsLeft);
    EXPECT_EQ(breaks(), c.breaksLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Purge, CutOffTest,
    ::testing::Values(
        CutOffCase{"YesterdayLateGoesTodayMidnightStays",
                   QDateTime(QDate(2024, 7, 10), QTime(0, 0, 1)),
                   {"2024-07-09 23:59", "2024-07-10 00:00", "2024-07-10 23:59", "2019-01-01 00:00", "2024-07-11 00:00"},
                   {"2024-07-10 00:00", "2024-07-09 23:59", "2024-08-01 12:00"},
                   {2, 3, 5},
                   {1, 3}},
        CutOffCase{"TimeOfDayOfTheClockDoesNotMatter",
                   QDateTime(QDate(2024, 7, 10), QTime(23, 59, 59)),
                   {"2024-07-09 23:59", "2024-07-10 00:00", "2024-07-10 23:58"},
                   {"2024-07-10 00:00", "2024-07-09 00:00"},
                   {2, 3},
                   {1}},
        CutOffCase{"OnlyCommercialsOld",
                   QDateTime(QDate(2025, 1, 1), QTime(8, 0)),
                   {"2024-12-31 10:00", "2025-01-01 10:00"},
                   {"2025-01-01 00:00", "2025-01-02 00:00"},
                   {2},
                   {1, 2}},
        CutOffCase{"OnlyBreaksOld",
                   QDateTime(QDate(2025, 1, 1), QTime(8, 0)),
                   {"2025-01-01 10:00"},
                   {"2024-12-31 00:00", "2025-01-02 00:00"},
                   {1},
                   {2}},
        CutOffCase{"NothingOld", QDateTime(QDate(2025, 1, 1), QTime(8, 0)), {}, {}, {}, {}}),
    testing_support::CaseName());

TEST_F(TFManutencaoComercialTest, AFailingSecondDeleteUndoesTheFirst)
{
    core::Clock::set(QDateTime(QDate(2024, 7, 10), QTime(9, 0)));
    insertDated("TB_COMERCIAL", "COM_CODIGO", "COM_DATA", {"2024-07-01 00:00", "2024-07-10 00:00"});
    insertDated("TB_BREAK", "BREAK_CODIGO", "BREAK_DATA", {"2024-07-01 00:00", "2024-07-10 00:00"});
    open();
    window->show();
    {
        // Another station's connection holds the old break: the delete cannot wait for it.
        RowLock lock(audio.location(), "UPDATE TB_BREAK SET BREAK_BREAK = '10:00' WHERE BREAK_CODIGO = 1");
        window->BitBtnPreencher->click();
    }

    ASSERT_EQ(answers.boxes().size(), 1);
    const MessageBox& box = answers.boxes().first();
    EXPECT_EQ(box.text, failure);
    EXPECT_EQ(box.icon, MessageBox::Icon::None);
    EXPECT_EQ(box.buttons, QList<MessageBox::Button>{MessageBox::Button::Ok});
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ui::Application::terminated());
    endRun();
    EXPECT_EQ(commercials(), (QList<int>{1, 2}));
    EXPECT_EQ(breaks(), (QList<int>{1, 2}));
}

TEST_F(TFManutencaoComercialTest, UnreachableDatabaseIsToldAndTheWindowCloses)
{
    folder.writeIni("BaseAudio.ini", folder.file("missing/audio.fdb").toLocal8Bit());
    open();
    window->show();
    window->BitBtnPreencher->click();

    EXPECT_EQ(answers.texts(),
              (QStringList{QStringLiteral("Não foi possível conectar com a Base de dados"), failure}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ui::Application::terminated());
}

TEST_F(TFManutencaoComercialTest, EscPressesTheButtonAsSoonAsShown)
{
    core::Clock::set(QDateTime(QDate(2024, 7, 10), QTime(9, 0)));
    insertDated("TB_COMERCIAL", "COM_CODIGO", "COM_DATA", {"2024-07-09 00:00", "2024-07-10 00:00"});
    open();
    window->show();
    QWidget* focus = window->focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Escape);

    EXPECT_TRUE(answers.boxes().isEmpty());
    EXPECT_FALSE(window->isVisible());
    endRun();
    EXPECT_EQ(commercials(), QList<int>{2});
}

TEST_F(TFManutencaoComercialTest, ClosingWithoutPressingDeletesNothing)
{
    core::Clock::set(QDateTime(QDate(2024, 7, 10), QTime(9, 0)));
    insertDated("TB_COMERCIAL", "COM_CODIGO", "COM_DATA", {"2024-07-09 00:00"});
    open();
    window->show();
    window->close();

    EXPECT_TRUE(ui::Application::terminated());
    endRun();
    EXPECT_EQ(commercials(), QList<int>{1});
}

} // namespace
