// The preview's find bar and page box, driven by keys as a reader uses them.

#include "reportui/PreviewDialog.h"
#include "support/NamedCase.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using report::PreviewDialog;

namespace {

// A small proof: client names with accents on pages 1, 2 and 4, a total on
// the last page.
report::Document proof()
{
    report::Document document;
    document.title = QStringLiteral("Comprovante de Irradiação");
    const QStringList pageTexts[] = {
        {QStringLiteral("COMPROVANTE DE IRRADIAÇÃO"), QStringLiteral("Cliente: São João Calçados")},
        {QStringLiteral("Cliente: SÃO JOÃO CALÇADOS"), QStringLiteral("Página: 2")},
        {QStringLiteral("Cliente: Padaria Pão Quente"), QStringLiteral("Página: 3")},
        {QStringLiteral("Rádio São João FM"), QStringLiteral("Total de Inserções no Período: 12")},
    };
    for (const QStringList& texts : pageTexts) {
        report::Page page{QSizeF(210, 297), {}};
        double y = 20;
        for (const QString& text : texts) {
            report::TextItem item;
            item.box = QRectF(20, y, 150, 8);
            item.text = text;
            page.items.emplace_back(item);
            y += 12;
        }
        document.pages.push_back(page);
    }
    return document;
}

// Types as a keyboard does; a letter with an accent comes as its text, as an
// input method gives it.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

struct FindCase : testing_support::NamedCase {
    QString typed;
    QString countAfterTyping; // the bar's "n de m"
    int pageAfterTyping;      // from 1
    QList<int> pagesOnF3;     // the page after each further F3
    QList<int> pagesOnShiftF3; // then after each Shift+F3
};

class PreviewFind : public ::testing::TestWithParam<FindCase> {
protected:
    void SetUp() override
    {
        preview = std::make_unique<PreviewDialog>(document);
        preview->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
        preview->activateWindow();
    }

    QLineEdit* edit() const { return preview->findChild<QLineEdit*>(QStringLiteral("findEdit")); }
    QString count() const { return preview->findChild<QLabel*>(QStringLiteral("findCount"))->text(); }
    QWidget* bar() const { return preview->findChild<QWidget*>(QStringLiteral("findBar")); }

    const report::Document document = proof();
    std::unique_ptr<PreviewDialog> preview;
};

TEST_P(PreviewFind, TypedTextIsFoundAndF3MovesBetweenHits)
{
    const FindCase& c = GetParam();
    ASSERT_FALSE(bar()->isVisible());
    QTest::keyClick(preview.get(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(bar()->isVisible());
    ASSERT_TRUE(edit()->hasFocus());
    typeText(edit(), c.typed);
    EXPECT_EQ(count(), c.countAfterTyping);
    EXPECT_EQ(preview->currentPage() + 1, c.pageAfterTyping);
    for (int page : c.pagesOnF3) {
        QTest::keyClick(edit(), Qt::Key_F3);
        EXPECT_EQ(preview->currentPage() + 1, page) << "F3";
    }
    for (int page : c.pagesOnShiftF3) {
        QTest::keyClick(edit(), Qt::Key_F3, Qt::ShiftModifier);
        EXPECT_EQ(preview->currentPage() + 1, page) << "Shift+F3";
    }
    // Escape closes the bar, not the preview.
    QTest::keyClick(edit(), Qt::Key_Escape);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->hitCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Preview, PreviewFind,
    ::testing::Values(
        FindCase{{"AccentAndCaseBlindOnThreePages"}, QStringLiteral("sao joao"), QStringLiteral("1 de 3"), 1,
                 {2, 4, 1}, {4, 2}},
        FindCase{{"TypedWithAccents"}, QStringLiteral("São João"), QStringLiteral("1 de 3"), 1, {2}, {1}},
        FindCase{{"TwoHitsInOneItem"}, QStringLiteral("ão"), QStringLiteral("1 de 8"), 1, {1, 1, 2, 2, 3, 4},
                 {3}},
        FindCase{{"OnlyOnTheLastPage"}, QStringLiteral("periodo"), QStringLiteral("1 de 1"), 4, {4}, {4}},
        FindCase{{"NoHit"}, QStringLiteral("vinheta"), QStringLiteral("Nenhuma ocorrência"), 1, {1}, {1}}),
    testing_support::CaseName());

TEST_F(PreviewFind, EnterAndShiftEnterMoveLikeF3)
{
    QTest::keyClick(preview.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(edit(), QStringLiteral("cliente"));
    EXPECT_EQ(count(), QStringLiteral("1 de 3"));
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_EQ(count(), QStringLiteral("2 de 3"));
    EXPECT_EQ(preview->currentPage(), 1);
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_EQ(preview->currentPage(), 2);
    QTest::keyClick(edit(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(count(), QStringLiteral("2 de 3"));
    EXPECT_EQ(preview->currentPage(), 1);
}

TEST_F(PreviewFind, SearchStartsFromThePageShownAndEscapeThenClosesThePreview)
{
    QTest::keyClick(preview.get(), Qt::Key_G, Qt::ControlModifier);
    auto* box = preview->findChild<QSpinBox*>(QStringLiteral("pageBox"));
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("3"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(preview->currentPage(), 2);
    QTest::keyClick(preview.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(edit(), QStringLiteral("joao"));
    EXPECT_EQ(count(), QStringLiteral("3 de 3")) << "the first hit from page 3 on is on page 4";
    EXPECT_EQ(preview->currentPage(), 3);
    QTest::keyClick(edit(), Qt::Key_Escape);
    EXPECT_TRUE(preview->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(preview->isVisible()) << "with the bar closed, Escape closes the preview";
}

TEST_F(PreviewFind, PageBoxAndPageKeysTurnPages)
{
    auto* box = preview->findChild<QSpinBox*>(QStringLiteral("pageBox"));
    EXPECT_EQ(box->value(), 1);
    EXPECT_EQ(box->maximum(), 4);
    QTest::keyClick(preview.get(), Qt::Key_PageDown);
    EXPECT_EQ(preview->currentPage(), 1);
    EXPECT_EQ(box->value(), 2);
    QTest::keyClick(preview.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(preview->currentPage(), 3);
    QTest::keyClick(preview.get(), Qt::Key_PageUp);
    EXPECT_EQ(preview->currentPage(), 2);
    QTest::keyClick(preview.get(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("1"));
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(preview->currentPage(), 0);
}

} // namespace
