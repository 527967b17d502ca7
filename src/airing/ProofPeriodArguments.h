#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace airing {

// The arguments of COMPROVANTES after the keyword: none (the previous
// calendar month), "AAAA-MM" (that month) or "dd/mm/aaaa dd/mm/aaaa" (that
// period), then optionally the folder the proofs go to. Without a folder they
// go to "Comprovantes/AAAA-MM" (a month) or "Comprovantes/AAAAMMDD-AAAAMMDD"
// (a period) under the program folder; a relative folder is taken from the
// program folder too.
struct ProofPeriodArguments {
    QDate start;
    QDate end;
    QString folder; // as given, or the default relative to the program folder

    // A malformed argument: the text says which and what is expected.
    class Malformed : public std::runtime_error {
    public:
        explicit Malformed(const QString& text) : std::runtime_error(text.toStdString()) {}
    };

    // `today` fixes the previous calendar month.
    static ProofPeriodArguments parse(const QStringList& arguments, const QDate& today);

    // What the error output shows under a malformed argument.
    static const QString usage;
};

} // namespace airing
