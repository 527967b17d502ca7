#include "reportui/PreviewDialog.h"
#include "support/PdfProbe.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace report;

namespace {

Document pages(int count)
{
    Document document;
    document.title = QStringLiteral("Comprovante de Irradiação");
    for (int p = 1; p <= count; ++p) {
        Page page{QSizeF(210, 297), {}};
        TextItem text;
        text.box = QRectF(20, 20, 100, 8);
        text.text = QStringLiteral("Folha %1").arg(p);
        page.items.emplace_back(text);
        document.pages.push_back(page);
    }
    return document;
}

QToolButton* button(QWidget& dialog, const char* name)
{
    return dialog.findChild<QToolButton*>(QLatin1String(name));
}

TEST(PreviewDialog, PagesForwardAndBackAndZooms)
{
    const Document document = pages(4);
    PreviewDialog preview(document);
    preview.show();
    auto* label = preview.findChild<QLabel*>(QStringLiteral("pageLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Página 1 de 4"));
    EXPECT_FALSE(button(preview, "priorButton")->isEnabled());
    QTest::mouseClick(button(preview, "nextButton"), Qt::LeftButton);
    QTest::mouseClick(button(preview, "nextButton"), Qt::LeftButton);
    EXPECT_EQ(preview.currentPage(), 2);
    QTest::mouseClick(button(preview, "lastButton"), Qt::LeftButton);
    EXPECT_EQ(label->text(), QStringLiteral("Página 4 de 4"));
    EXPECT_FALSE(button(preview, "nextButton")->isEnabled());
    QTest::mouseClick(button(preview, "priorButton"), Qt::LeftButton);
    EXPECT_EQ(preview.currentPage(), 2);
    QTest::mouseClick(button(preview, "firstButton"), Qt::LeftButton);
    EXPECT_EQ(preview.currentPage(), 0);

    auto* zoom = preview.findChild<QComboBox*>(QStringLiteral("zoomBox"));
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->itemText(0), QStringLiteral("Página inteira"));
    const double whole = preview.dotsPerMm();
    zoom->setCurrentIndex(1);
    const double width = preview.dotsPerMm();
    zoom->setCurrentIndex(2);
    EXPECT_EQ(preview.zoom(), PreviewDialog::Zoom::Actual);
    EXPECT_NEAR(preview.dotsPerMm(), preview.logicalDpiX() / 25.4, 1e-9);
    EXPECT_GT(width, whole) << "a page's width fills more than the whole page does";
    auto* view = preview.findChild<QWidget*>(QStringLiteral("pageView"));
    EXPECT_NEAR(view->width(), 210 * preview.dotsPerMm(), 1.0);
}

// The white sheet as painted on the screen: the bounding box of the white
// pixels in the page's scroll area.
QRect paintedSheet(QWidget& viewport)
{
    const QImage shot = viewport.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect sheet;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == qRgb(255, 255, 255))
                sheet |= QRect(x, y, 1, 1);
    return sheet;
}

// "Página inteira" at first show fits the page into the window, as choosing
// it again would, and not into the size the page area had before it was shown.
TEST(PreviewDialog, FirstShowFitsTheWholePageIntoTheWindow)
{
    const Document document = pages(2);
    PreviewDialog preview(document);
    preview.resize(900, 1000);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    QApplication::processEvents();
    auto* scroll = preview.findChild<QScrollArea*>(QStringLiteral("pageScroll"));
    ASSERT_NE(scroll, nullptr);
    const QSize room = scroll->viewport()->size();
    const QRect first = paintedSheet(*scroll->viewport());
    // A4 upright in about 880 x 950: the height decides, the page fills it
    // but for the small margin around the sheet.
    EXPECT_GE(first.height(), room.height() - 20) << first.width() << "x" << first.height() << " in "
                                                 << room.width() << "x" << room.height();
    EXPECT_LE(first.height(), room.height());
    EXPECT_NEAR(first.width(), first.height() * 210.0 / 297.0, 2.0);

    // Choosing "Página inteira" again changes nothing.
    auto* zoom = preview.findChild<QComboBox*>(QStringLiteral("zoomBox"));
    zoom->setCurrentIndex(1);
    zoom->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(paintedSheet(*scroll->viewport()).size(), first.size());
}

TEST(PreviewDialog, OpensModallyAndCloses)
{
    QWidget owner;
    owner.show();
    const Document document = pages(2);
    PreviewDialog preview(document, &owner);
    bool sawModal = false;
    QTimer::singleShot(0, [&] {
        sawModal = QApplication::activeModalWidget() == &preview;
        QTest::mouseClick(button(preview, "closeButton"), Qt::LeftButton);
    });
    preview.exec();
    EXPECT_TRUE(sawModal);
    EXPECT_FALSE(preview.isVisible());
}

// Answers the print dialog: print to the given PDF file.
void answerPrintDialog(const QString& fileName, bool* seen)
{
    QTimer::singleShot(0, [fileName, seen] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *seen = true;
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(fileName);
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            if (edit->objectName() == QLatin1String("filename"))
                edit->setText(fileName);
        dialog->accept();
    });
}

TEST(PreviewDialog, PrintsThroughThePrintDialog)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("impresso.pdf"));
    const Document document = pages(3);
    PreviewDialog preview(document);
    bool printDialogSeen = false;
    QTimer::singleShot(0, [&] {
        answerPrintDialog(output, &printDialogSeen);
        QTest::mouseClick(button(preview, "printButton"), Qt::LeftButton);
        preview.accept();
    });
    preview.exec();
    EXPECT_TRUE(printDialogSeen);
    testing_support::PdfProbe pdf(output);
    ASSERT_EQ(pdf.pageCount(), 3);
    EXPECT_TRUE(pdf.pageText(3).contains(QStringLiteral("Folha 3")));
}

} // namespace
