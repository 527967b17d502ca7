#include "core/DisplayText.h"

#include "core/Ansi.h"
#include "core/ShortDateFormat.h"

#include <QDateTime>
#include <QLocale>

namespace core {

QString DisplayText::of(const QVariant& value)
{
    return of(value, ShortDateFormat::current());
}

QString DisplayText::of(const QVariant& value, const DateFormat& dates)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QByteArray:
        return Ansi::decode(value.toByteArray());
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        QString text = dates.toText(moment.date());
        if (moment.time() != QTime(0, 0))
            text += moment.time().toString(QStringLiteral(" HH:mm:ss"));
        return text;
    }
    case QMetaType::QDate:
        return dates.toText(value.toDate());
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
        return QLocale().toString(value.toDouble());
    default:
        return value.toString();
    }
}

} // namespace core
