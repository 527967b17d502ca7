// The preview opened on a layout still running: the first page at once, the
// rest laid out while the reader looks.

#include "report/MemoryPipeline.h"
#include "report/Report.h"
#include "report/TemplateLoader.h"
#include "reportui/PreviewDialog.h"
#include "support/NamedCase.h"
#include "support/PdfProbe.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace report;

namespace {

// A proof-like report: a line per airing, "Página n de N" in the page
// footer, the total of airings in the summary.
const QByteArray proofTemplate = R"(<report pipeline="Rows" title="Comprovante de Irradiação">
  <page paper="custom" width="150" height="100" marginLeft="10" marginTop="10" marginRight="10" marginBottom="10"/>
  <pageHeader height="6"><label text="COMPROVANTE" x="0" y="0" width="60" height="5" bold="true"/></pageHeader>
  <detail height="5"><field pipeline="Rows" field="CLIENT" x="0" y="0" width="60" height="5"/>
    <field pipeline="Rows" field="TIME" x="70" y="0" width="30" height="5"/></detail>
  <pageFooter height="6"><label text="Página" x="0" y="0" width="18" height="5"/>
    <system value="pageNumber" x="20" y="0" width="10" height="5"/>
    <label text="de" x="32" y="0" width="6" height="5"/>
    <system value="pageCount" x="40" y="0" width="15" height="5"/></pageFooter>
  <summary height="8"><label text="Total de Inserções:" x="0" y="0" width="50" height="6"/>
    <system value="totalRowCount" x="55" y="0" width="30" height="6"/></summary>
</report>)";

// Where the page count sits on every page: left margin + 40, above the footer.
const QPointF pageCountAt(50, 84);

// Rows that fail as a database does when a fetch breaks: the N-th step
// forward raises.
class BreakingPipeline : public MemoryPipeline {
public:
    using MemoryPipeline::MemoryPipeline;
    void next() override
    {
        if (breakAt > 0 && position() + 1 == breakAt)
            throw std::runtime_error("Erro ao ler o comprovante: conexão perdida");
        MemoryPipeline::next();
    }
    size_t breakAt = 0; // 0: never
};

class RunningPreview : public ::testing::Test {
protected:
    void open(int rowCount, size_t breakAt = 0)
    {
        for (int i = 0; i < rowCount; ++i)
            rows.append({QByteArray("Cliente ") + QByteArray::number(i % 7),
                         QByteArray(QTime(6, 0).addSecs(i * 30).toString(QStringLiteral("HH:mm:ss")).toLatin1())});
        rows.append({QByteArray("Padaria P\xe3o Quente"), QByteArray("23:59:00")}); // the last row
        rows.breakAt = breakAt;
        report.setLayout(TemplateLoader::load(buffer(), QStringLiteral("comprovante.rtm")));
        report.addPipeline(QStringLiteral("Rows"), &rows);
        layout = report.start();
        preview = std::make_unique<PreviewDialog>(*layout);
    }

    QBuffer& buffer()
    {
        xml.setData(proofTemplate);
        xml.open(QIODevice::ReadOnly);
        return xml;
    }

    // Shows the preview as the reader's active window without running the
    // event loop: no slice is laid out before the test looks.
    void showActive()
    {
        preview->show();
        QApplication::setActiveWindow(preview.get());
        ASSERT_TRUE(preview->isActiveWindow());
    }

    QString label() const { return preview->findChild<QLabel*>(QStringLiteral("pageLabel"))->text(); }

    QString textAt(size_t page, QPointF topLeft) const
    {
        for (const PageItem& item : layout->document().pages.at(page).items)
            if (const auto* text = std::get_if<TextItem>(&item); text && text->box.topLeft() == topLeft)
                return text->text;
        return QStringLiteral("(none)");
    }

    // Lets the event loop run the preview's slices until the count is final.
    void runSlices()
    {
        for (int turn = 0; turn < 100000 && !preview->countFinal() && preview->isVisible(); ++turn)
            QApplication::processEvents();
    }

    QBuffer xml;
    BreakingPipeline rows{QStringList{QStringLiteral("CLIENT"), QStringLiteral("TIME")}};
    Report report;
    std::unique_ptr<ReportLayout> layout;
    std::unique_ptr<PreviewDialog> preview;
};

TEST_F(RunningPreview, ShowsThePageOneBeforeTheLayoutEndsThenTheFinalCount)
{
    open(3000);
    showActive();
    ASSERT_FALSE(layout->finished()) << "page 1 is shown while the rest is still to be laid out";
    EXPECT_EQ(preview->currentPage(), 0);
    EXPECT_FALSE(preview->countFinal());
    EXPECT_TRUE(label().startsWith(QStringLiteral("Página 1 de "))) << label().toStdString();
    EXPECT_TRUE(label().endsWith(QStringLiteral("…"))) << label().toStdString();
    EXPECT_EQ(textAt(0, pageCountAt), QString()) << "the page count is not known yet";
    EXPECT_LT(rows.position(), 3000u);

    runSlices();
    ASSERT_TRUE(layout->finished());
    const int pages = static_cast<int>(layout->document().pages.size());
    EXPECT_GT(pages, 100);
    EXPECT_EQ(preview->pageCount(), pages);
    EXPECT_EQ(label(), QStringLiteral("Página 1 de %1").arg(pages));
    EXPECT_EQ(textAt(0, pageCountAt), QString::number(pages));
    EXPECT_EQ(preview->findChild<QSpinBox*>(QStringLiteral("pageBox"))->maximum(), pages);
    EXPECT_EQ(rows.position(), 3001u);
}

// Each way to the end of the report or over all of it lays the rest out first.
struct WholeReportCase : testing_support::NamedCase {
    std::function<void(PreviewDialog&)> act;
    int page; // the page shown afterwards, from 1; 0: the last
};

class RunningPreviewWhole : public RunningPreview, public ::testing::WithParamInterface<WholeReportCase> {};

TEST_P(RunningPreviewWhole, LaysTheRestOutAndActsOnTheWholeReport)
{
    open(3000);
    showActive();
    ASSERT_FALSE(layout->finished());
    const int known = preview->pageCount();
    GetParam().act(*preview);
    ASSERT_TRUE(layout->finished());
    EXPECT_TRUE(preview->isVisible());
    const int pages = static_cast<int>(layout->document().pages.size());
    EXPECT_GT(pages, known);
    const int page = GetParam().page == 0 ? pages : GetParam().page;
    EXPECT_EQ(preview->currentPage(), page - 1);
    EXPECT_EQ(label(), QStringLiteral("Página %1 de %2").arg(page).arg(pages));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RunningPreviewWhole,
    testing::Values(WholeReportCase{{"CtrlEnd"},
                                    [](PreviewDialog& p) { QTest::keyClick(&p, Qt::Key_End, Qt::ControlModifier); },
                                    0},
                    WholeReportCase{{"LastButton"},
                                    [](PreviewDialog& p) {
                                        QTest::mouseClick(p.findChild<QToolButton*>(QStringLiteral("lastButton")),
                                                          Qt::LeftButton);
                                    },
                                    0},
                    WholeReportCase{{"PageBoxBeyondTheLastPage"},
                                    [](PreviewDialog& p) {
                                        QTest::keyClick(&p, Qt::Key_G, Qt::ControlModifier);
                                        auto* box = p.findChild<QSpinBox*>(QStringLiteral("pageBox"));
                                        QTest::keyClicks(box, QStringLiteral("99999"));
                                        QTest::keyClick(box, Qt::Key_Return);
                                    },
                                    0},
                    WholeReportCase{{"FindOnTheLastPage"},
                                    [](PreviewDialog& p) {
                                        QTest::keyClick(&p, Qt::Key_F, Qt::ControlModifier);
                                        QTest::keyClicks(p.findChild<QLineEdit*>(QStringLiteral("findEdit")),
                                                         QStringLiteral("pao quente"));
                                    },
                                    0}),
    testing_support::CaseName());

// A page just beyond those laid out is laid out with the pages before it,
// and no further: the reader does not wait for the whole report.
TEST_F(RunningPreview, APageBeyondThoseLaidOutIsLaidOutThroughThatPageOnly)
{
    open(3000);
    showActive();
    auto* box = preview->findChild<QSpinBox*>(QStringLiteral("pageBox"));
    QTest::keyClick(preview.get(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("150"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(preview->currentPage(), 149);
    ASSERT_FALSE(layout->finished());
    EXPECT_EQ(preview->pageCount(), 150);
    EXPECT_TRUE(label().startsWith(QStringLiteral("Página 150 de 150"))) << label().toStdString();
    EXPECT_TRUE(label().endsWith(QStringLiteral("…"))) << label().toStdString();

    // Page Down at the edge of what is laid out: one page more.
    QTest::keyClick(preview.get(), Qt::Key_PageDown);
    EXPECT_EQ(preview->currentPage(), 150);
    ASSERT_FALSE(layout->finished());
    EXPECT_EQ(preview->pageCount(), 151);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor is gone";

    runSlices();
    ASSERT_TRUE(layout->finished());
    EXPECT_EQ(preview->currentPage(), 150) << "the page read stays";
}

TEST_F(RunningPreview, APageNumberBeingTypedStaysWhileMorePagesAreLaidOut)
{
    open(3000);
    showActive();
    QTest::keyClick(preview.get(), Qt::Key_G, Qt::ControlModifier);
    auto* box = preview->findChild<QSpinBox*>(QStringLiteral("pageBox"));
    QTest::keyClicks(box, QStringLiteral("12"));
    const int known = preview->pageCount();
    for (int turn = 0; turn < 100000 && preview->pageCount() == known; ++turn)
        QApplication::processEvents();
    ASSERT_GT(preview->pageCount(), known);
    EXPECT_EQ(box->text(), QStringLiteral("12")) << "the typed number is not overwritten";
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(preview->currentPage(), 11);
}

TEST_F(RunningPreview, PrintingPrintsEveryPageWithItsCount)
{
    open(3000);
    showActive();
    ASSERT_FALSE(layout->finished());
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("impresso.pdf"));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(output);
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            if (edit->objectName() == QLatin1String("filename"))
                edit->setText(output);
        dialog->accept();
    });
    QTest::mouseClick(preview->findChild<QToolButton*>(QStringLiteral("printButton")), Qt::LeftButton);
    ASSERT_TRUE(seen);
    ASSERT_TRUE(layout->finished());
    const int pages = static_cast<int>(layout->document().pages.size());
    testing_support::PdfProbe pdf(output);
    ASSERT_EQ(pdf.pageCount(), pages);
    // pdftotext spaces the boxes' texts by their places.
    EXPECT_TRUE(pdf.pageText(1).contains(QRegularExpression(QStringLiteral("Página\\s+1\\s+de\\s+%1").arg(pages))))
        << pdf.pageText(1).toStdString();
    EXPECT_TRUE(pdf.pageText(pages).contains(QRegularExpression(QStringLiteral("Total de Inserções:\\s+3001"))))
        << pdf.pageText(pages).toStdString();
}

TEST_F(RunningPreview, AFailureMidwayClosesThePreviewAndReachesTheCaller)
{
    open(3000, 1500);
    ASSERT_FALSE(layout->finished());
    preview->exec(); // returns when the failure closes it
    EXPECT_FALSE(preview->isVisible());
    EXPECT_FALSE(layout->finished());
    EXPECT_EQ(rows.position(), 1499u) << "no row read after the failure";
    try {
        preview->rethrowFailure();
        FAIL() << "the failure must reach the caller";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Erro ao ler o comprovante: conexão perdida");
    }
}

TEST_F(RunningPreview, AFailureWhileFinishingForTheLastPageClosesThePreview)
{
    open(3000, 2500);
    showActive();
    QTest::keyClick(preview.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_THROW(preview->rethrowFailure(), std::runtime_error);
}

TEST_F(RunningPreview, ClosingMidLayoutStopsReadingRows)
{
    open(100000);
    showActive();
    QApplication::processEvents(); // a slice or two
    ASSERT_FALSE(layout->finished());
    QTest::mouseClick(preview->findChild<QToolButton*>(QStringLiteral("closeButton")), Qt::LeftButton);
    EXPECT_FALSE(preview->isVisible());
    const size_t read = rows.position();
    for (int turn = 0; turn < 50; ++turn)
        QApplication::processEvents();
    EXPECT_EQ(rows.position(), read) << "no row read after the preview closed";
    EXPECT_FALSE(layout->finished());
    EXPECT_NO_THROW(preview->rethrowFailure());
}

} // namespace
