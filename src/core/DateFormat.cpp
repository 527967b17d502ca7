#include "core/DateFormat.h"

#include <QRegularExpression>

namespace core {

DateConversionError::DateConversionError(const QString& text)
    : std::runtime_error(QStringLiteral("'%1' não é uma data válida").arg(text).toStdString())
{
}

QString DateFormat::toText(const QDate& date) const
{
    QString format = pattern;
    format.replace(QLatin1Char('/'), separator);
    return date.toString(format);
}

QDate DateFormat::parse(const QString& text) const
{
    const QString sep = QRegularExpression::escape(QString(separator));
    static const QRegularExpression blanks(QStringLiteral("^\\s+|\\s+$"));
    QString trimmed = text;
    trimmed.remove(blanks);
    QRegularExpression shape(QStringLiteral("^(\\d{1,4})%1(\\d{1,2})%1(\\d{1,4})$").arg(sep));
    QRegularExpressionMatch match = shape.match(trimmed);
    if (!match.hasMatch())
        throw DateConversionError(text);
    const int parts[3] = {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    const QString order = pattern.toLower();
    const qsizetype dayAt = order.indexOf('d'), monthAt = order.indexOf('m'), yearAt = order.indexOf('y');
    // Where day, month and year stand among the three numbers.
    auto rank = [&](qsizetype at) { return int(at > dayAt) + int(at > monthAt) + int(at > yearAt); };
    const int position[3] = {rank(dayAt), rank(monthAt), rank(yearAt)};
    int year = parts[position[2]];
    if (match.captured(position[2] + 1).size() <= 2)
        year += 2000;
    QDate date(year, parts[position[1]], parts[position[0]]);
    if (!date.isValid())
        throw DateConversionError(text);
    return date;
}

} // namespace core
