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

} // namespace
