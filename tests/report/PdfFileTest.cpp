#include "report/export/ExportError.h"
#include "report/export/PdfDevice.h"
#include "support/PdfProbe.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;
using testing_support::PdfProbe;

namespace {

Document twoPages()
{
    Document document;
    document.title = QStringLiteral("Comprovante de Irradiação");
    for (int p = 1; p <= 2; ++p) {
        Page page{QSizeF(210, 297), {}};
        TextItem text;
        text.box = QRectF(20, 20, 100, 8);
        text.text = QStringLiteral("Página %1 – Promoção de Verão").arg(p);
        page.items.emplace_back(text);
        page.items.emplace_back(LineItem{QPointF(20, 30), QPointF(190, 30), 0.5, Qt::black});
        QImage logo(30, 10, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        page.items.emplace_back(ImageItem{QRectF(150, 10, 30, 10), logo});
        document.pages.push_back(page);
    }
    return document;
}

TEST(PdfDevice, WritesTextImagesAndMetadata)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("proof.pdf"));
    PdfDevice().writeToFile(twoPages(), path);
    PdfProbe pdf(path);
    EXPECT_EQ(pdf.pageCount(), 2);
    EXPECT_EQ(pdf.info(QStringLiteral("Creator")), QStringLiteral("sonavex-util"));
    EXPECT_EQ(pdf.info(QStringLiteral("Author")), QStringLiteral("sonavex-util"));
    EXPECT_EQ(pdf.info(QStringLiteral("Title")), QStringLiteral("Comprovante de Irradiação"));
    EXPECT_TRUE(pdf.pageText(2).contains(QStringLiteral("Página 2 – Promoção de Verão"))) << pdf.pageText(2).toStdString();
    EXPECT_EQ(pdf.images().size(), 2);
    EXPECT_TRUE(pdf.info(QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842")))
        << pdf.info(QStringLiteral("Page size")).toStdString();
}

TEST(PdfDevice, FailedWriteNamesTheFileAndTheReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no/such/folder/proof.pdf"));
    try {
        PdfDevice().writeToFile(twoPages(), path);
        FAIL() << "writing into a missing folder must fail";
    } catch (const ExportError& error) {
        const QString head = QStringLiteral("Não foi possível gravar o arquivo \"") + path + QStringLiteral("\": ");
        EXPECT_TRUE(error.text().startsWith(head)) << error.what();
        EXPECT_GT(error.text().size(), head.size() + 3) << "the system's reason follows";
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(PdfDevice, AnOlderFileStaysUntilTheNewOneIsWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("proof.pdf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older proof");
    }
    // Stopped after the first page: nothing of the new file may show.
    PdfDevice stopped;
    int pagesSeen = 0;
    stopped.setProgress([&pagesSeen](int done, int) {
        pagesSeen = done;
        return done < 1;
    });
    EXPECT_THROW(stopped.writeToFile(twoPages(), path), ExportCancelled);
    EXPECT_EQ(pagesSeen, 1);
    QFile check(path);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("older proof"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left behind";
    check.close();

    PdfDevice().writeToFile(twoPages(), path);
    EXPECT_EQ(PdfProbe(path).pageCount(), 2);
}

} // namespace
