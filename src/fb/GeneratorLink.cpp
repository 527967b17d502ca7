#include "fb/GeneratorLink.h"

#include "fb/GeneratorCall.h"

namespace fb {

void GeneratorLink::set(const QString& field, const QString& generator, int increment)
{
    field_ = field.toUpper();
    generator_ = generator;
    increment_ = increment;
}

QVariant GeneratorLink::next(Database* database, Firebird::ITransaction* transaction)
{
    call_.prepare(database, transaction, GeneratorCall::sql(generator_, increment_));
    call_.execute(transaction, {});
    return call_.output().read(call_.outputBuffer(), 0, call_.attachment(), transaction);
}

} // namespace fb
