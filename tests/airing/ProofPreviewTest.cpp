#include "ProofFixture.h"

#include "airing/ProofPrinter.h"
#include "reportui/PreviewDialog.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using ProofPreview = testing_support::ProofFixture;

TEST_F(ProofPreview, OpensModallyOverTheWindowAndCloses)
{
    const QDate day(2026, 12, 10);
    for (int i = 0; i < 90; ++i)
        addAiring("1040", "Padaria", "08:00", "PADARIA", day, QTime(8, 0).addSecs(i * 60).toString().toLatin1());
    flush();
    QWidget window;
    window.show();
    airing::ProofPrinter printer(*data, folder.path(), &window);
    QString shown;
    bool overWindow = false;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<report::PreviewDialog*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        overWindow = preview->parentWidget() == &window && preview->isModal();
        shown = preview->findChild<QLabel*>(QStringLiteral("pageLabel"))->text();
        QTest::mouseClick(preview->findChild<QToolButton*>(QStringLiteral("lastButton")), Qt::LeftButton);
        QTest::mouseClick(preview->findChild<QToolButton*>(QStringLiteral("closeButton")), Qt::LeftButton);
    });
    printer.run(selection(day, day));
    EXPECT_TRUE(overWindow);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Página 1 de "))) << shown.toStdString();
    EXPECT_NE(shown, QStringLiteral("Página 1 de 1"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// "Visualizar" shows the first page before the rest of the proof is read:
// the count reads "…" until the preview has laid the rest out.
TEST_F(ProofPreview, ShowsTheFirstPageBeforeTheRestIsLaidOut)
{
    const QDate day(2026, 12, 10);
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i < 200; ++i)
            addAiring("1040", "Padaria", "08:00", "PADARIA", day.addDays(d),
                      QTime(8, 0).addSecs(i * 60).toString().toLatin1());
    flush();
    QWidget window;
    window.show();
    airing::ProofPrinter printer(*data, folder.path(), &window);
    report::PreviewDialog& preview = printer.openPreview(selection(day, day.addDays(2)));
    auto* label = preview.findChild<QLabel*>(QStringLiteral("pageLabel"));
    EXPECT_FALSE(preview.countFinal());
    EXPECT_EQ(preview.pageCount(), 1);
    EXPECT_EQ(label->text(), QStringLiteral("Página 1 de 1…"));
    preview.show();
    for (int turn = 0; turn < 100000 && !preview.countFinal(); ++turn)
        QApplication::processEvents();
    ASSERT_TRUE(preview.countFinal());
    EXPECT_GT(preview.pageCount(), 3);
    EXPECT_EQ(label->text(), QStringLiteral("Página 1 de %1").arg(preview.pageCount()));
    EXPECT_EQ(preview.pageCount(), static_cast<int>(printer.prepare(selection(day, day.addDays(2))).pages.size()));
    preview.close();
}

} // namespace
