#pragma once

#include "report/PageModel.h"

#include <QString>

#include <vector>

namespace report {

// Finds a text in the laid-out pages, as a reader of the preview looks for
// it: without regard to letter case or accents ("sao joao" finds "São
// João"), every occurrence within each text item, in page order. The texts
// are folded once, when the search is made; each find then only scans them.
class TextSearch {
public:
    struct Hit {
        int page = 0;   // from 0
        int item = 0;   // index in the page's items
        int from = 0;   // where the match starts in the item's text
        int length = 0; // characters of the item's text it covers
        QRectF box;     // the item's box, in millimetres on its page
    };

    explicit TextSearch(const Document& document);

    // Every occurrence of `text` (folded the same way); none for an empty
    // or blank text.
    std::vector<Hit> findAll(const QString& text) const;

    // The text as it is compared: accents taken off, case folded.
    static QString fold(const QString& text);

private:
    // A folded text and, for each of its characters, the index of the
    // character of the item's text it came from.
    struct Folded {
        int page;
        int item;
        QRectF box;
        QString text;
        std::vector<int> origin;
    };
    static Folded foldItem(const QString& text);

    std::vector<Folded> texts_;
};

} // namespace report
