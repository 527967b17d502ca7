#pragma once

#include "report/export/PerPageDevice.h"

#include <QHash>

#include <functional>

namespace report {

class StagedFiles;

// What the two HTML formats share: a page file per page with links to the
// previous and next page, UTF-8 text, and every image of the report written
// once beside the pages as an 8-bit PNG ("prova_img1.png").
class HtmlPagesDevice : public PerPageDevice {
public:
    QString extension() const override { return QStringLiteral("htm"); }

protected:
    // Gives the file name (relative to the page) of an image, writing the
    // image beside the pages the first time.
    using ImageFiles = std::function<QString(const QImage&)>;

    void writeFiles(const Document& document, const QString& fileName, StagedFiles& files) const override;

    // Called once before the pages: prepares what the pages share and
    // returns the extra CSS rules of every page's head.
    virtual QString begin(const Document& document) const = 0;
    // The page's content between the links.
    virtual QString pageBody(const Page& page, const ImageFiles& images) const = 0;
};

} // namespace report
