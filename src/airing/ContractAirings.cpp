#include "airing/ContractAirings.h"

#include "fb/Dataset.h"

namespace airing {

namespace {

QByteArray withoutTrailingBlanks(QByteArray text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

} // namespace

ContractAirings::ContractAirings(fb::Dataset& periodAirings) : dataset_(periodAirings), rows_(periodAirings) {}

QByteArray ContractAirings::keyOf(const QByteArray& contract, const QByteArray& client, bool clientNull)
{
    // A missing client differs from every name, the empty one included.
    return withoutTrailingBlanks(contract) + '\0' + (clientNull ? QByteArray("\1") : '\2' + withoutTrailingBlanks(client));
}

QByteArray ContractAirings::currentKey() const
{
    const fb::Field client = dataset_.fieldByName(QStringLiteral("IRR_CLIENTE"));
    return keyOf(dataset_.fieldByName(QStringLiteral("IRR_CONTRATO")).asBytes(), client.asBytes(), client.isNull());
}

bool ContractAirings::seek(const QByteArray& key, const QSet<QByteArray>& ahead)
{
    key_ = key;
    rowsRead_ = 0;
    while (!dataset_.eof()) {
        const QByteArray current = currentKey();
        if (current == key) {
            rowsRead_ = 1;
            return true;
        }
        if (ahead.contains(current))
            return false;
        dataset_.next();
    }
    return false;
}

void ContractAirings::next()
{
    dataset_.next();
    if (!eof())
        ++rowsRead_;
}

bool ContractAirings::eof() const
{
    return dataset_.eof() || currentKey() != key_;
}

} // namespace airing
