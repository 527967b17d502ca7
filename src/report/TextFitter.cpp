#include "report/TextFitter.h"

#include <QFontMetricsF>
#include <QImage>

namespace report {
namespace {

// Texts are measured at this resolution (dots per inch), where hinting no
// longer changes the widths.
constexpr double measureDpi = 720.0;
constexpr double dotsPerMm = measureDpi / 25.4;
// A hair of room, so a text measured to fit exactly still fits on a device
// that rounds differently.
constexpr double slack = 0.98;

QImage& measureDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(measureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

} // namespace

struct TextFitter::Cached {
    explicit Cached(const QFont& font) : metrics(font, &measureDevice()), widest(metrics.maxWidth()) {}
    QFontMetricsF metrics;
    double widest; // no character is wider
    // Texts already fitted, by width in hundredths of a dot (reports repeat
    // names and captions).
    QHash<qint64, QHash<QString, QString>> fitted;
};

TextFitter::TextFitter() = default;
TextFitter::~TextFitter() = default;

QFont TextFitter::toFont(const FontSpec& spec)
{
    QFont font(spec.family);
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

QFontMetricsF& TextFitter::metrics(const FontSpec& font)
{
    if (last_ && font.pointSize == lastFont_.pointSize && font.bold == lastFont_.bold &&
        font.italic == lastFont_.italic && font.underline == lastFont_.underline && font.family == lastFont_.family)
        return last_->metrics;
    const QString key = QStringLiteral("%1|%2|%3%4%5")
                            .arg(font.family)
                            .arg(font.pointSize)
                            .arg(font.bold)
                            .arg(font.italic)
                            .arg(font.underline);
    std::shared_ptr<Cached>& slot = cache_[key];
    if (!slot)
        slot = std::make_shared<Cached>(toFont(font));
    last_ = slot.get();
    lastFont_ = font;
    return slot->metrics;
}

double TextFitter::widthMm(const QString& text, const FontSpec& font)
{
    return metrics(font).horizontalAdvance(text) / dotsPerMm;
}

QString TextFitter::cut(const QString& text, QFontMetricsF& m, double width) const
{
    if (m.horizontalAdvance(text) <= width)
        return text;
    // The longest prefix that fits.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (m.horizontalAdvance(text.left(middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low);
}

QString TextFitter::fit(const QString& text, const FontSpec& font, const QSizeF& boxMm, bool wrap)
{
    QFontMetricsF& m = metrics(font);
    const double width = boxMm.width() * dotsPerMm * slack;
    Cached& cached = *last_;
    const bool plain = !wrap && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
    if (plain) {
        // Short texts fit without measuring them.
        if (text.size() * cached.widest <= width)
            return text;
        QHash<QString, QString>& known = cached.fitted[static_cast<qint64>(width * 100)];
        if (const auto found = known.constFind(text); found != known.constEnd())
            return found.value();
        if (known.size() > 20000)
            known.clear();
        const QString result = cut(text, m, width);
        known.insert(text, result);
        return result;
    }
    QString single = text;
    single.replace(QLatin1Char('\r'), QString());
    if (!wrap) {
        single.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return cut(single, m, width);
    }
    // Lines that fit the box's height; at least one, cut like any text.
    const int maxLines = std::max(1, static_cast<int>(boxMm.height() * dotsPerMm / m.lineSpacing()));
    QStringList lines;
    for (const QString& paragraph : single.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (m.horizontalAdvance(candidate) <= width || line.isEmpty()) {
                line = candidate;
                continue;
            }
            lines << cut(line, m, width);
            line = word;
        }
        lines << cut(line, m, width);
    }
    while (lines.size() > maxLines)
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

} // namespace report
