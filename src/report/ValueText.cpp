#include "report/ValueText.h"

#include "core/Ansi.h"

#include <QDateTime>

namespace report {

QString ValueText::toText(const QVariant& value, const QString& format, const core::DateFormat& dates)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // Plain ASCII reads the same in every code page; only the rest needs the decoder.
        for (char c : bytes)
            if (static_cast<unsigned char>(c) >= 0x80)
                return core::Ansi::decode(bytes);
        return QString::fromLatin1(bytes);
    }
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        if (!format.isEmpty())
            return moment.toString(format);
        if (moment.time() == QTime(0, 0))
            return dates.toText(moment.date());
        return dates.toText(moment.date()) + QLatin1Char(' ') + moment.time().toString(QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::QDate:
        return format.isEmpty() ? dates.toText(value.toDate()) : value.toDate().toString(format);
    case QMetaType::QTime:
        return value.toTime().toString(format.isEmpty() ? QStringLiteral("HH:mm:ss") : format);
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'f', 2);
    default:
        return value.toString();
    }
}

QVariant ValueText::numberOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value;
    default:
        return {};
    }
}

} // namespace report
