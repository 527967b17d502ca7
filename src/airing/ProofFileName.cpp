#include "airing/ProofFileName.h"

#include "core/Ansi.h"

namespace airing {

namespace {

bool forbidden(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
        return true;
    return QStringView(u"/\\:*?\"<>|").contains(c);
}

void chopTrailingDotsAndSpaces(QString& text)
{
    while (!text.isEmpty() && (text.back() == QLatin1Char('.') || text.back().isSpace()))
        text.chop(1);
}

} // namespace

QString ProofFileName::safe(const QString& stem, const QString& ending)
{
    QString clean;
    clean.reserve(stem.size());
    for (QChar c : stem)
        clean += forbidden(c) ? QChar(u'_') : c;
    chopTrailingDotsAndSpaces(clean);
    const qsizetype room = maxBytes - ending.toUtf8().size();
    // Cut whole characters (never half of a surrogate pair) until it fits.
    while (clean.toUtf8().size() > room) {
        clean.chop(1);
        if (!clean.isEmpty() && clean.back().isHighSurrogate())
            clean.chop(1);
    }
    chopTrailingDotsAndSpaces(clean);
    if (clean.isEmpty())
        clean = QStringLiteral("_");
    return clean + ending;
}

QString ProofFileName::take(const QByteArray& contract, const QByteArray& client)
{
    const QString stem = core::Ansi::decode(contract) + QStringLiteral(" - ") + core::Ansi::decode(client);
    const QString extension = QStringLiteral(".pdf");
    QString name = safe(stem, extension);
    for (int n = 2; taken_.contains(name.toCaseFolded()); ++n)
        name = safe(stem, QStringLiteral(" (%1)").arg(n) + extension);
    taken_.insert(name.toCaseFolded());
    return name;
}

} // namespace airing
