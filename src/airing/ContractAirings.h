#pragma once

#include "report/DatasetPipeline.h"

#include <QByteArray>
#include <QSet>

namespace fb {
class Dataset;
}

namespace airing {

// The airings of one contract and client, out of a period's airings read
// once in contract and client order: the rows of that key from where the
// reading stands, ending where the next key begins. COMPROVANTES reads the
// period once this way instead of once per contract.
//
// Keys compare as the database compares them: trailing blanks do not count,
// and a missing client is a key of its own.
class ContractAirings : public report::Pipeline {
public:
    explicit ContractAirings(fb::Dataset& periodAirings);

    static QByteArray keyOf(const QByteArray& contract, const QByteArray& client, bool clientNull);

    // Moves to the first row of `key`, passing over the rows of keys not in
    // `ahead` (those already written, or read by nobody). False when the
    // rows of a key of `ahead` come first or the airings end: `key` has no
    // rows here.
    bool seek(const QByteArray& key, const QSet<QByteArray>& ahead);
    // The rows of the key handed out so far.
    qlonglong rowsRead() const { return rowsRead_; }

    // The layout starts where seek() left the reading.
    void first() override {}
    void next() override;
    bool eof() const override;
    QVariant value(const QString& field) const override { return rows_.value(field); }
    bool hasField(const QString& field) const override { return rows_.hasField(field); }
    QStringList fieldNames() const override { return rows_.fieldNames(); }

private:
    QByteArray currentKey() const;

    fb::Dataset& dataset_;
    report::DatasetPipeline rows_;
    QByteArray key_;
    qlonglong rowsRead_ = 0;
};

} // namespace airing
