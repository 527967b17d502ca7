#include "PurgeFixture.h"

#include "housekeeping/TDM_ManutencaoIrradiacao.h"
#include "housekeeping/TFManutencaoIrradiacao.h"
#include "support/NamedCase.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "core/Clock.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using housekeeping_testing::PurgeRunFixture;
using housekeeping_testing::RowLock;
using ui::MessageBox;

const QString question = QStringLiteral(
    "Essa exclusão apagará todos os comprovantes de irradiação anteriores a data escolhida. Confirma a exclusão?");
const QString failure = QStringLiteral("Não foi possível remover os dados obsoletos");

class TFManutencaoIrradiacaoTest : public PurgeRunFixture<TDM_ManutencaoIrradiacao, TFManutencaoIrradiacao> {
protected:
    QList<int> airings() const { return keysOf("TB_IRRADIACAO", "IRR_CODIGO"); }
    QList<int> rightsLog() const { return keysOf("TB_ECAD", "ECA_CODIGO"); }
};

TEST_F(TFManutencaoIrradiacaoTest, WaitsWithTheDatePickerAndTheAnimationHidden)
{
    core::Clock::set(QDateTime(QDate(2025, 3, 1), QTime(10, 0)));
    open();
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Manutenção do Comprovante de Irradiação"));
    EXPECT_EQ(window->frameGeometry().size(), QSize(368, 181));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Fazer manutenção de dados anteriores a:"));
    EXPECT_TRUE(window->MeData->calendarPopup());
    EXPECT_EQ(window->MeData->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(window->MeData->text(), QStringLiteral("02/09/2024"));
    EXPECT_EQ(window->BitBtnPreencher->text(), QStringLiteral("   &Iniciar Manutenção"));
    EXPECT_TRUE(window->BitBtnPreencher->font().bold());
    EXPECT_TRUE(window->AnimaManutencao->isHidden());
    EXPECT_FALSE(window->AnimaManutencao->isActive());
    EXPECT_GE(window->AnimaManutencao->y(), window->height()); // below the visible area
    EXPECT_TRUE(answers.boxes().isEmpty());
}

struct ShowCase : testing_support::NamedCase {
    QDate today;
    QDate shown;
};

class DefaultDateTest : public TFManutencaoIrradiacaoTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(DefaultDateTest, ShowsTheDay180DaysBack)
{
    core::Clock::set(QDateTime(GetParam().today, QTime(23, 30)));
    open();
    window->show();
    EXPECT_EQ(window->MeData->date(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Purge, DefaultDateTest,
                         ::testing::Values(ShowCase{"MidYear", QDate(2025, 6, 30), QDate(2025, 1, 1)},
                                           ShowCase{"LeapYear", QDate(2024, 6, 30), QDate(2024, 1, 2)},
                                           ShowCase{"IntoThePreviousYear", QDate(2024, 3, 1), QDate(2023, 9, 3)}),
                         testing_support::CaseName());

struct PickedCase : testing_support::NamedCase {
    QDateTime now;
    QDate picked;
    QStringList airingDates;
    QStringList rightsDates;
    QList<int> airingsLeft;
    QList<int> rightsLeft;
};

class PickedDayTest : public TFManutencaoIrradiacaoTest, public ::testing::WithParamInterface<PickedCase> {};

TEST_P(PickedDayTest, RemovesEverythingDatedBeforeThePickedDay)
{
    const PickedCase& c = GetParam();
    core::Clock::set(c.now);
    insertDated("TB_IRRADIACAO", "IRR_CODIGO", "IRR_DATA", c.airingDates);
    insertDated("TB_ECAD", "ECA_CODIGO", "ECA_DATA", c.rightsDates);
    open();
    window->show();
    window->MeData->setDate(c.picked);
    answers.onShow([this](const MessageBox&) {
        // Still waiting while the question is open.
        EXPECT_TRUE(window->AnimaManutencao->isHidden());
        EXPECT_EQ(window->frameGeometry().height(), 181);
    });

    window->BitBtnPreencher->click();

    ASSERT_EQ(answers.boxes().size(), 1) << answers.texts().join('|').toStdString();
    const MessageBox& box = answers.boxes().first();
    EXPECT_EQ(box.caption, QStringLiteral("Confirmação"));
    EXPECT_EQ(box.text, question);
    EXPECT_EQ(box.icon, MessageBox::Icon::Question);
    EXPECT_EQ(box.buttons, (QList<MessageBox::Button>{MessageBox::Button::Yes, MessageBox::Button::No}));
    EXPECT_EQ(box.defaultButton, MessageBox::Button::Yes);
    EXPECT_EQ(window->frameGeometry().height(), 249);
    EXPECT_FALSE(window->AnimaManutencao->isHidden());
    EXPECT_TRUE(window->AnimaManutencao->isActive());
    EXPECT_EQ(window->BitBtnPreencher->text(), QStringLiteral("Removendo dados obsoletos..."));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ui::Application::terminated());
    endRun();
    EXPECT_EQ(airings(), c.airingsLeft);
    EXPECT_EQ(rightsLog(), c.rightsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Purge, PickedDayTest,
    ::testing::Values(
        PickedCase{"PickedDayStaysDayBeforeGoes",
                   QDateTime(QDate(2025, 6, 30), QTime(14, 0)),
                   QDate(2025, 1, 1),
                   {"2024-12-31 00:00", "2024-12-31 23:59", "2025-01-01 00:00", "2025-01-01 18:30", "2024-02-29 12:00"},
                   {"2025-01-01 23:59", "2024-12-31 12:00", "2025-03-01 00:00"},
                   {3, 4},
                   {1, 3}},
        PickedCase{"ClockLateInTheDay",
                   QDateTime(QDate(2025, 6, 30), QTime(23, 59, 59)),
                   QDate(2025, 1, 1),
                   {"2024-12-31 23:59", "2025-01-01 00:00"},
                   {"2024-12-31 00:00"},
                   {2},
                   {}},
        PickedCase{"FutureDayTakesTodayToo",
                   QDateTime(QDate(2025, 6, 30), QTime(9, 0)),
                   QDate(2025, 7, 2),
                   {"2025-06-30 08:00", "2025-07-01 23:59", "2025-07-02 00:00"},
                   {"2025-06-30 00:00", "2025-07-03 00:00"},
                   {3},
                   {2}},
        PickedCase{"EmptyTables", QDateTime(QDate(2025, 6, 30), QTime(9, 0)), QDate(2025, 1, 1), {}, {}, {}, {}}),
    testing_support::CaseName());

TEST_F(TFManutencaoIrradiacaoTest, AnsweringNoLeavesEverythingAsItWas)
{
    core::Clock::set(QDateTime(QDate(2025, 6, 30), QTime(9, 0)));
    insertDated("TB_IRRADIACAO", "IRR_CODIGO", "IRR_DATA", {"2024-01-01 00:00"});
    open();
    window->show();
    window->MeData->setDate(QDate(2025, 2, 14));
    const QSize size = window->frameGeometry().size();

    answers.queue(MessageBox::Button::No);
    window->BitBtnPreencher->click();

    EXPECT_EQ(answers.texts(), QStringList{question});
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(ui::Application::terminated());
    EXPECT_EQ(window->MeData->date(), QDate(2025, 2, 14));
    EXPECT_EQ(window->frameGeometry().size(), size);
    EXPECT_TRUE(window->AnimaManutencao->isHidden());
    EXPECT_EQ(window->BitBtnPreencher->text(), QStringLiteral("   &Iniciar Manutenção"));
    EXPECT_EQ(airings(), QList<int>{1});

    // The button asks again; this time the answer is Yes.
    answers.queue(MessageBox::Button::Yes);
    window->BitBtnPreencher->click();
    EXPECT_EQ(answers.texts(), (QStringList{question, question}));
    EXPECT_FALSE(window->isVisible());
    endRun();
    EXPECT_EQ(airings(), QList<int>{});
}

TEST_F(TFManutencaoIrradiacaoTest, EscAsksAndYesPurges)
{
    core::Clock::set(QDateTime(QDate(2025, 6, 30), QTime(9, 0)));
    insertDated("TB_IRRADIACAO", "IRR_CODIGO", "IRR_DATA", {"2024-12-31 00:00", "2025-01-01 00:00"});
    open();
    window->show();
    QWidget* focus = window->focusWidget();
    ASSERT_NE(focus, nullptr);

    answers.queue(MessageBox::Button::Yes);
    QTest::keyClick(focus, Qt::Key_Escape);

    EXPECT_EQ(answers.texts(), QStringList{question});
    EXPECT_FALSE(window->isVisible());
    endRun();
    EXPECT_EQ(airings(), QList<int>{2});
}

TEST_F(TFManutencaoIrradiacaoTest, AFailingSecondDeleteUndoesTheFirst)
{
    core::Clock::set(QDateTime(QDate(2025, 6, 30), QTime(9, 0)));
    insertDated("TB_IRRADIACAO", "IRR_CODIGO", "IRR_DATA", {"2024-06-01 00:00", "2025-06-01 00:00"});
    insertDated("TB_ECAD", "ECA_CODIGO", "ECA_DATA", {"2024-06-01 00:00", "2025-06-01 00:00"});
    open();
    window->show();
    {
        // Another connection holds the old rights-society row: the delete cannot wait for it.
        RowLock lock(audio.location(), "UPDATE TB_ECAD SET ECA_HORA = '10:00:00' WHERE ECA_CODIGO = 1");
        window->BitBtnPreencher->click();
    }

    EXPECT_EQ(answers.texts(), (QStringList{question, failure}));
    EXPECT_EQ(answers.boxes().last().icon, MessageBox::Icon::None);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ui::Application::terminated());
    endRun();
    EXPECT_EQ(airings(), (QList<int>{1, 2}));
    EXPECT_EQ(rightsLog(), (QList<int>{1, 2}));
}

TEST_F(TFManutencaoIrradiacaoTest, UnreachableDatabaseIsToldAndTheWindowCloses)
{
    folder.writeIni("BaseAudio.ini", folder.file("missing/audio.fdb").toLocal8Bit());
    open();
    window->show();
    window->BitBtnPreencher->click();

    EXPECT_EQ(answers.texts(),
              (QStringList{QStringLiteral("Não foi possível conectar com a Base de dados"), question, failure}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ui::Application::terminated());
}

} // namespace
