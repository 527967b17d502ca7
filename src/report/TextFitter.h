#pragma once

#include "report/PageModel.h"

#include <QFont>
#include <QHash>
#include <QSizeF>

#include <memory>

class QFontMetricsF;

namespace report {

// Makes a text fit its box: cut at the right edge, or wrapped into lines with
// the lines that do not fit left out, so that no device ever draws a value
// over its neighbour. Measures on a fine, unhinted grid that every device
// (screen, printer, PDF) reproduces.
class TextFitter {
public:
    TextFitter();
    ~TextFitter();

    QString fit(const QString& text, const FontSpec& font, const QSizeF& boxMm, bool wrap);
    double widthMm(const QString& text, const FontSpec& font);

    // The font as devices draw it.
    static QFont toFont(const FontSpec& spec);

private:
    QFontMetricsF& metrics(const FontSpec& font);
    QString cut(const QString& text, QFontMetricsF& metrics, double width) const;

    struct Cached;
    QHash<QString, std::shared_ptr<Cached>> cache_;
    // The font metrics() looked up last: layouts ask for one font many times over.
    Cached* last_ = nullptr;
    FontSpec lastFont_;
};

} // namespace report
