#include "airing/ProofPeriodArguments.h"

#include <QRegularExpression>

namespace airing {

const QString ProofPeriodArguments::usage = QStringLiteral(
    "Uso: sonavex-util COMPROVANTES [AAAA-MM | dd/mm/aaaa dd/mm/aaaa] [pasta]");

namespace {

const QRegularExpression monthPattern(QStringLiteral("^(\\d{4})-(\\d{2})$"));
const QRegularExpression datePattern(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
// Digits with date separators only: meant as a month or a date, never as a folder.
const QRegularExpression dateLike(QStringLiteral("^[0-9][0-9/.-]*$"));

[[noreturn]] void refuse(const QString& argument, const QString& why)
{
    throw ProofPeriodArguments::Malformed(QStringLiteral("Argumento inválido \"%1\": %2").arg(argument, why));
}

QDate dateOf(const QString& argument)
{
    const auto match = datePattern.match(argument);
    if (!match.hasMatch())
        refuse(argument, QStringLiteral("a data deve ser escrita dd/mm/aaaa"));
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    if (!date.isValid() || date.year() < 1900)
        refuse(argument, QStringLiteral("a data não existe"));
    return date;
}

} // namespace

ProofPeriodArguments ProofPeriodArguments::parse(const QStringList& arguments, const QDate& today)
{
    ProofPeriodArguments result;
    qsizetype used = 0;
    bool wholeMonth = true;
    const QString first = arguments.value(0);
    if (arguments.isEmpty() || !dateLike.match(first).hasMatch()) {
        const QDate month = today.addMonths(-1);
        result.start = QDate(month.year(), month.month(), 1);
    } else if (const auto match = monthPattern.match(first); match.hasMatch()) {
        const int month = match.captured(2).toInt();
        if (month < 1 || month > 12 || match.captured(1).toInt() < 1900)
            refuse(first, QStringLiteral("o mês não existe"));
        result.start = QDate(match.captured(1).toInt(), month, 1);
        used = 1;
    } else if (datePattern.match(first).hasMatch()) {
        result.start = dateOf(first);
        if (arguments.size() < 2)
            refuse(first, QStringLiteral("falta a data final do período (dd/mm/aaaa)"));
        result.end = dateOf(arguments[1]);
        if (result.end < result.start)
            refuse(arguments[1], QStringLiteral("a data final é anterior à inicial"));
        wholeMonth = false;
        used = 2;
    } else {
        refuse(first, QStringLiteral("o período deve ser AAAA-MM ou dd/mm/aaaa dd/mm/aaaa"));
    }
    if (wholeMonth) {
        result.end = result.start.addMonths(1).addDays(-1);
        result.folder = QStringLiteral("Comprovantes/") + result.start.toString(QStringLiteral("yyyy-MM"));
    } else {
        result.folder = QStringLiteral("Comprovantes/") + result.start.toString(QStringLiteral("yyyyMMdd")) +
                        QLatin1Char('-') + result.end.toString(QStringLiteral("yyyyMMdd"));
    }
    if (arguments.size() > used) {
        const QString& folder = arguments[used];
        if (folder.trimmed().isEmpty())
            refuse(folder, QStringLiteral("a pasta não pode ser vazia"));
        if (dateLike.match(folder).hasMatch())
            refuse(folder, QStringLiteral("o período já foi dado; a pasta não pode ser uma data"));
        result.folder = folder;
        ++used;
    }
    if (arguments.size() > used)
        refuse(arguments[used], QStringLiteral("argumento a mais"));
    return result;
}

} // namespace airing
