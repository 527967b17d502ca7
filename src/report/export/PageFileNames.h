#pragma once

#include <QString>

namespace report {

// Names of the files of a format written one file per page: the first page
// under the chosen name, each further page with its number added before the
// extension ("prova.htm", "prova2.htm", "prova3.htm").
class PageFileNames {
public:
    explicit PageFileNames(const QString& fileName);

    QString page(int pageIndex) const; // 0-based
    // A file beside the pages: "prova" + suffix ("prova_img1.png").
    QString beside(const QString& suffix) const;

private:
    QString folder_;
    QString base_;
    QString extension_; // with its dot, or empty
};

} // namespace report
