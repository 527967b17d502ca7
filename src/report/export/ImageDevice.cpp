#include "report/export/ImageDevice.h"

#include "report/PagePainter.h"
#include "report/export/ExportError.h"
#include "report/export/PageFileNames.h"
#include "report/export/StagedFiles.h"

#include <QImageWriter>
#include <QPainter>

#include <climits>
#include <cmath>
#include <vector>

namespace report {

namespace {

constexpr double mmPerInch = 25.4;

// A fixed palette: the 216 colours of a 6×6×6 cube and 40 greys, so that
// black text, its anti-aliased edges and the pure colours of a report all
// find a close entry without dithering noise around the letters.
const QList<QRgb>& palette()
{
    static const QList<QRgb> colors = [] {
        QList<QRgb> table;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    table << qRgb(r * 51, g * 51, b * 51);
        for (int i = 1; i <= 40; ++i) {
            const int level = i * 255 / 41;
            table << qRgb(level, level, level);
        }
        return table;
    }();
    return colors;
}

// The palette entry nearest to every colour of 5 bits a channel, made once:
// mapping a page through it is a table look-up a pixel, where Qt's general
// conversion searches the palette.
const std::vector<uchar>& nearestEntries()
{
    static const std::vector<uchar> table = [] {
        std::vector<uchar> entries(32768);
        const QList<QRgb>& colors = palette();
        for (int key = 0; key < 32768; ++key) {
            const int r = ((key >> 10) & 31) * 255 / 31;
            const int g = ((key >> 5) & 31) * 255 / 31;
            const int b = (key & 31) * 255 / 31;
            int best = 0;
            int bestDistance = INT_MAX;
            for (int i = 0; i < colors.size(); ++i) {
                const int dr = qRed(colors[i]) - r;
                const int dg = qGreen(colors[i]) - g;
                const int db = qBlue(colors[i]) - b;
                const int distance = dr * dr + dg * dg + db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            entries[static_cast<size_t>(key)] = static_cast<uchar>(best);
        }
        return entries;
    }();
    return table;
}

QImage toPalette(const QImage& rgb)
{
    const std::vector<uchar>& nearest = nearestEntries();
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette());
    indexed.setDotsPerMeterX(rgb.dotsPerMeterX());
    indexed.setDotsPerMeterY(rgb.dotsPerMeterY());
    const int width = rgb.width();
    const int height = rgb.height();
    const auto entryOf = [&](QRgb pixel) {
        return nearest[static_cast<size_t>(((qRed(pixel) >> 3) << 10) | ((qGreen(pixel) >> 3) << 5) | (qBlue(pixel) >> 3))];
    };
    for (int y = 0; y < height && width > 0; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* target = indexed.scanLine(y);
        // A page is mostly runs of one colour (white paper): a pixel like
        // the one before takes its entry without a look-up.
        QRgb last = source[0];
        uchar entry = entryOf(last);
        for (int x = 0; x < width; ++x) {
            if (source[x] != last) {
                last = source[x];
                entry = entryOf(last);
            }
            target[x] = entry;
        }
    }
    return indexed;
}

} // namespace

ImageDevice::ImageDevice(Kind kind)
    : kind_(kind)
{
}

QString ImageDevice::formatName() const
{
    switch (kind_) {
    case Kind::Bmp:
        return QStringLiteral("Imagem BMP");
    case Kind::Jpeg:
        return QStringLiteral("Imagem JPEG");
    case Kind::Tiff:
        return QStringLiteral("Imagem TIFF");
    }
    return {};
}

QString ImageDevice::extension() const
{
    switch (kind_) {
    case Kind::Bmp:
        return QStringLiteral("bmp");
    case Kind::Jpeg:
        return QStringLiteral("jpg");
    case Kind::Tiff:
        return QStringLiteral("tif");
    }
    return {};
}

QImage ImageDevice::render(const Page& page)
{
    QImage image;
    render(page, image);
    return image;
}

void ImageDevice::render(const Page& page, QImage& image)
{
    const PagePainter painter(dotsPerInch / mmPerInch);
    const QSize size = painter.deviceSize(page);
    if (image.size() != size || image.format() != QImage::Format_RGB32) {
        image = QImage(size, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / mmPerInch * 1000));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
    }
    image.fill(Qt::white);
    QPainter device(&image);
    painter.paint(device, page);
    device.end();
}

void ImageDevice::writeFiles(const Document& document, const QString& fileName, StagedFiles& files) const
{
    const PageFileNames names(fileName);
    const QByteArray format = kind_ == Kind::Bmp ? "bmp" : kind_ == Kind::Jpeg ? "jpeg" : "tiff";
    const Page blank{QSizeF(210, 297), {}};
    const size_t pages = std::max<size_t>(document.pages.size(), 1);
    // One page image at a time, its pixels reused from page to page.
    QImage canvas;
    for (size_t index = 0; index < pages; ++index) {
        render(index < document.pages.size() ? document.pages[index] : blank, canvas);
        const QImage image = isIndexed() ? toPalette(canvas) : canvas;
        const QString target = names.page(static_cast<int>(index));
        QIODevice& device = files.open(target);
        QImageWriter writer(&device, format);
        if (kind_ == Kind::Jpeg)
            writer.setQuality(90);
        if (kind_ == Kind::Tiff)
            writer.setCompression(1); // LZW
        // The image writer knows only that it failed; the file knows why.
        if (!writer.write(image))
            throw ExportError(QStringLiteral("Não foi possível gravar a imagem \"%1\": %2")
                                  .arg(target, ExportError::writeFailed(device).reason()));
        files.close();
        pageDone(static_cast<int>(index) + 1, static_cast<int>(pages));
    }
}

} // namespace report
