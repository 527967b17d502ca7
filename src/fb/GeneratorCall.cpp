#include "fb/GeneratorCall.h"

#include "fb/Error.h"

namespace fb {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

} // namespace

bool GeneratorCall::isValidName(const QString& name)
{
    if (name.isEmpty() || name.size() > maxNameLength || !isAsciiLetter(name.front()))
        return false;
    for (QChar c : name)
        if (!isAsciiLetter(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('_') &&
            c != QLatin1Char('$'))
            return false;
    return true;
}

QByteArray GeneratorCall::sql(const QString& generator, int increment)
{
    if (!isValidName(generator))
        throw Error(QStringLiteral("Nome de gerador inválido: '%1'").arg(generator));
    return "SELECT GEN_ID(" + generator.toLatin1() + ", " + QByteArray::number(increment) + ") FROM RDB$DATABASE";
}

} // namespace fb
