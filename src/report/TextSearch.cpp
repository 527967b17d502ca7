#include "report/TextSearch.h"

namespace report {

namespace {

// Case folding of a piece that stands for one character of the item's text.
void appendFolded(QString& out, std::vector<int>& origin, const QString& piece, int source)
{
    const QString folded = piece.toCaseFolded();
    for (const QChar c : folded) {
        out.append(c);
        origin.push_back(source);
    }
}

} // namespace

TextSearch::Folded TextSearch::foldItem(const QString& text)
{
    Folded result{};
    result.text.reserve(text.size());
    result.origin.reserve(static_cast<size_t>(text.size()) + 1);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) { // the common case: plain letters, digits, punctuation
            result.text.append(c.toCaseFolded());
            result.origin.push_back(i);
            continue;
        }
        if (c == QChar(0x00DF) || c == QChar(0x1E9E)) { // ß folds to "ss", which Qt's simple folding keeps as is
            appendFolded(result.text, result.origin, QStringLiteral("ss"), i);
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < text.size()) {
            appendFolded(result.text, result.origin, text.mid(i, 2), i);
            ++i;
            continue;
        }
        // "ã" becomes "a" + combining tilde; the marks are left out.
        const QString decomposed = QString(c).normalized(QString::NormalizationForm_KD);
        QString base;
        for (const QChar part : decomposed)
            if (part.category() != QChar::Mark_NonSpacing && part.category() != QChar::Mark_Enclosing &&
                part.category() != QChar::Mark_SpacingCombining)
                base.append(part);
        appendFolded(result.text, result.origin, base, i);
    }
    result.origin.push_back(static_cast<int>(text.size()));
    return result;
}

QString TextSearch::fold(const QString& text)
{
    return foldItem(text).text;
}

TextSearch::TextSearch(const Document& document)
{
    for (size_t p = 0; p < document.pages.size(); ++p) {
        const std::vector<PageItem>& items = document.pages[p].items;
        for (size_t i = 0; i < items.size(); ++i) {
            const auto* text = std::get_if<TextItem>(&items[i]);
            if (!text || text->text.isEmpty())
                continue;
            Folded folded = foldItem(text->text);
            folded.page = static_cast<int>(p);
            folded.item = static_cast<int>(i);
            folded.box = text->box;
            texts_.push_back(std::move(folded));
        }
    }
}

std::vector<TextSearch::Hit> TextSearch::findAll(const QString& text) const
{
    std::vector<Hit> hits;
    const QString needle = fold(text);
    if (needle.trimmed().isEmpty())
        return hits;
    for (const Folded& folded : texts_) {
        qsizetype at = folded.text.indexOf(needle);
        while (at >= 0) {
            const int from = folded.origin[static_cast<size_t>(at)];
            const int to = folded.origin[static_cast<size_t>(at + needle.size())];
            hits.push_back(Hit{folded.page, folded.item, from, std::max(1, to - from), folded.box});
            at = folded.text.indexOf(needle, at + needle.size());
        }
    }
    return hits;
}

} // namespace report
