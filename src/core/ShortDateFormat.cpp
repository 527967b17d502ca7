#include "core/ShortDateFormat.h"

namespace core {

namespace {
DateFormat inForce;
} // namespace

void ShortDateFormat::set(const QString& format, QChar separator)
{
    set(DateFormat{format, separator});
}

void ShortDateFormat::set(const DateFormat& format)
{
    inForce = format;
}

const DateFormat& ShortDateFormat::current()
{
    return inForce;
}

QString ShortDateFormat::format()
{
    return inForce.pattern;
}

QChar ShortDateFormat::separator()
{
    return inForce.separator;
}

QString ShortDateFormat::toText(const QDate& date)
{
    return inForce.toText(date);
}

QDate ShortDateFormat::parse(const QString& text)
{
    return inForce.parse(text);
}

} // namespace core
