// A text the layout fitted into its box stays inside it when painted, at the
// resolutions of the preview, the image files, a printer and the PDF.

#include "report/PagePainter.h"
#include "report/TextFitter.h"
#include "support/NamedCase.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace report;

namespace {

struct FitCase : testing_support::NamedCase {
    double dotsPerInch;
    double pointSize;
    bool bold;
    Qt::Alignment alignment;
};

const FitCase fitCases[] = {
    {"Preview96Left", 96, 8, false, Qt::AlignLeft | Qt::AlignVCenter},
    {"Preview96BoldRight", 96, 10, true, Qt::AlignRight | Qt::AlignVCenter},
    {"Zoom150Left", 144, 9, false, Qt::AlignLeft | Qt::AlignVCenter},
    {"Image120Left", 120, 8, false, Qt::AlignLeft | Qt::AlignVCenter},
    {"Image120BoldRight", 120, 10, true, Qt::AlignRight | Qt::AlignVCenter},
    {"Printer300Centre", 300, 8, false, Qt::AlignHCenter | Qt::AlignVCenter},
};

class FittedTextPaint : public testing::TestWithParam<FitCase> {};

// The columns of the image with any ink in them.
std::pair<int, int> inkColumns(const QImage& image)
{
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(line[x]) < 200) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    }
    return {first, last};
}

TEST_P(FittedTextPaint, StaysInsideItsBox)
{
    const FitCase& fitCase = GetParam();
    const double dotsPerMm = fitCase.dotsPerInch / 25.4;
    FontSpec font;
    font.family = QStringLiteral("Liberation Sans");
    font.pointSize = fitCase.pointSize;
    font.bold = fitCase.bold;
    const QString value = QStringLiteral("PADARIA PÃO DOURADO - PANETONE DE NATAL ESPECIAL COM FRUTAS");
    TextFitter fitter;
    TextItem text;
    text.box = QRectF(10, 5, 45, 6);
    text.font = font;
    text.alignment = fitCase.alignment;
    text.text = fitter.fit(value, font, text.box.size(), false);
    ASSERT_LT(text.text.size(), value.size()) << "the case must need a cut";
    ASSERT_GT(text.text.size(), 15);

    QImage image(QSizeF(65 * dotsPerMm, 16 * dotsPerMm).toSize(), QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerMm * 1000));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    PagePainter(dotsPerMm).paint(painter, PageItem(text));
    painter.end();

    const auto [first, last] = inkColumns(image);
    const double left = text.box.left() * dotsPerMm;
    const double right = text.box.right() * dotsPerMm;
    EXPECT_GE(first, std::floor(left) - 1) << "ink left of the box";
    EXPECT_LE(last, std::ceil(right) + 1) << "ink right of the box";
    // Nearly the whole box is used: the text is not drawn smaller than measured.
    EXPECT_GT(last - first, 0.85 * (right - left));
}

INSTANTIATE_TEST_SUITE_P(Resolutions, FittedTextPaint, testing::ValuesIn(fitCases), testing_support::CaseName());

TEST(PagePainter, AnImageThatIsNoImagePrintsAnEmptyFrame)
{
    const double dotsPerMm = 120 / 25.4;
    QImage image(QSizeF(40 * dotsPerMm, 30 * dotsPerMm).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PagePainter(dotsPerMm).paint(painter, PageItem(ImageItem{QRectF(5, 5, 30, 20), QImage()}));
    painter.end();
    const QPoint centre((5 + 15) * dotsPerMm, (5 + 10) * dotsPerMm);
    EXPECT_EQ(image.pixel(centre), qRgb(255, 255, 255)) << "the inside stays empty";
    const auto [first, last] = inkColumns(image);
    EXPECT_NEAR(first, 5 * dotsPerMm, 2) << "the frame's left edge";
    EXPECT_NEAR(last, 35 * dotsPerMm, 2) << "the frame's right edge";
}

} // namespace
