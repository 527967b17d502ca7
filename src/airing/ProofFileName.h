#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

namespace airing {

// The names of the proofs of one run, "<contract> - <client>.pdf", made safe
// for every common file system: none of / \ : * ? " < > |, no control
// character, no trailing dot or space, at most 120 bytes of UTF-8; and never
// the same name for two contracts, also where the file system ignores letter
// case (a later contract gets " (2)", " (3)"... before the extension).
class ProofFileName {
public:
    static constexpr int maxBytes = 120;

    // The stored bytes of the airing log (Windows-1252).
    QString take(const QByteArray& contract, const QByteArray& client);

    // The safe form of a name's stem with a suffix and extension kept whole
    // within maxBytes.
    static QString safe(const QString& stem, const QString& ending);

private:
    QSet<QString> taken_; // case-folded
};

} // namespace airing
