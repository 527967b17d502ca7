#include "report/export/HtmlPagesDevice.h"

#include "report/export/ExportError.h"
#include "report/export/HtmlText.h"
#include "report/export/PageFileNames.h"
#include "report/export/StagedFiles.h"

#include <QFileInfo>
#include <QImageWriter>

#include <map>

namespace report {

void HtmlPagesDevice::writeFiles(const Document& document, const QString& fileName, StagedFiles& files) const
{
    const PageFileNames names(fileName);
    const int pageCount = static_cast<int>(document.pages.size());
    // The pages are few and small next to their images: make them all first,
    // writing each image once, then write the pages.
    std::map<qint64, QString> imageNames;
    const ImageFiles images = [&](const QImage& image) -> QString {
        const auto known = imageNames.find(image.cacheKey());
        if (known != imageNames.end())
            return known->second;
        const QString path = names.beside(QStringLiteral("_img%1.png").arg(imageNames.size() + 1));
        QIODevice& device = files.open(path);
        QImageWriter writer(&device, "png");
        if (!writer.write(image.convertToFormat(QImage::Format_Indexed8)))
            throw ExportError(QStringLiteral("Não foi possível gravar a imagem \"%1\": %2")
                                  .arg(path, writer.errorString()));
        files.close();
        const QString name = QFileInfo(path).fileName();
        imageNames.emplace(image.cacheKey(), name);
        return name;
    };

    const QString extra = begin(document);
    for (int index = 0; index < std::max(pageCount, 1); ++index) {
        QString html = html::pageHead(document.title, index, std::max(pageCount, 1), extra);
        const QString previous = index > 0 ? QFileInfo(names.page(index - 1)).fileName() : QString();
        const QString next = index + 1 < pageCount ? QFileInfo(names.page(index + 1)).fileName() : QString();
        const QString links = html::pageLinks(previous, next);
        html += links;
        if (index < pageCount)
            html += pageBody(document.pages[static_cast<size_t>(index)], images);
        html += links;
        html += QStringLiteral("</body>\n</html>\n");
        const QByteArray bytes = html.toUtf8();
        files.open(names.page(index)).write(bytes);
        files.close();
        pageDone(index + 1, std::max(pageCount, 1));
    }
}

} // namespace report
