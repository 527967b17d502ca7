#include "rundown/RundownDay.h"

#include "db/ProgramFolder.h"
#include "core/Ansi.h"

#include <QRegularExpression>

namespace rundown {

namespace {

// What the error box shows of a text that is no date: printable and short,
// since the file it came from may hold anything.
QString shown(const QByteArray& text)
{
    constexpr qsizetype limit = 40;
    QString readable = core::Ansi::decode(text.left(limit));
    for (QChar& c : readable)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    if (text.size() > limit)
        readable += QStringLiteral("...");
    return readable;
}

} // namespace

QDate RundownDay::parse(const QByteArray& text, const core::DateFormat& format)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$"));
    // Checked on the bytes before any decoding: a text of other bytes is no date.
    const QString latin = QString::fromLatin1(text);
    if (text.size() != 10 || !shape.match(latin).hasMatch())
        throw core::DateConversionError(shown(text));
    try {
        return format.parse(latin);
    } catch (const core::DateConversionError&) {
        throw core::DateConversionError(shown(text));
    }
}

QString RundownDay::dayFilePath(const QByteArray& dateText)
{
    const QByteArray dayAndMonth = dateText.mid(0, 2) + dateText.mid(3, 2);
    return db::ProgramFolder::find(QStringLiteral("txt/") + QString::fromLatin1(dayAndMonth) +
                                   QStringLiteral(".txt"));
}

QByteArray RundownDay::boundaryAt(const QTime& now)
{
    if (now.hour() >= 23)
        return "24:00";
    return QTime(now.hour() + 1, now.minute()).toString(QStringLiteral("HH:mm")).toLatin1();
}

} // namespace rundown
