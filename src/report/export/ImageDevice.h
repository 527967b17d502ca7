#pragma once

#include "report/export/PerPageDevice.h"

#include <QByteArray>

namespace report {

// One image file per page, painted by PagePainter at 120 dots per inch
// (10-point text about 17 pixels high). BMP and TIFF are written with 8 bits
// per pixel (a palette); JPEG knows no palette, so it keeps 24-bit colour
// rather than turning the red and blue of the proof grey. Pages are painted
// and written one at a time.
class ImageDevice : public PerPageDevice {
public:
    static constexpr double dotsPerInch = 120.0;

    enum class Kind { Bmp, Jpeg, Tiff };
    explicit ImageDevice(Kind kind);

    QString formatName() const override;
    QString extension() const override;

    // The image of one page as written (before the palette).
    static QImage render(const Page& page);
    // Paints a page into `image`, reusing its pixels when the size fits.
    static void render(const Page& page, QImage& image);
    // True when the format stores 8 bits per pixel.
    bool isIndexed() const { return kind_ != Kind::Jpeg; }

protected:
    void writeFiles(const Document& document, const QString& fileName, StagedFiles& files) const override;

private:
    Kind kind_;
};

} // namespace report
