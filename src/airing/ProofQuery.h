#pragma once

#include "airing/ProofSelection.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

namespace fb {
class Dataset;
}

namespace airing {

// The statement of a proof, composed from fixed lines by the filters the
// search window states, with its parameters. The values always travel as
// parameters, never inside the statement text.
struct ProofQuery {
    enum class Use { Preview, Export };

    QStringList lines;
    QVariantMap parameters;

    // "Visualizar": airing log or schedule, with the block filter when ticked.
    // "Gerar Arquivo": airing log only, never filtered by block.
    static ProofQuery compose(const ProofSelection& selection, Use use);

    // The period runs from the start date at 00:00:00 to the end date at 23:59:59.
    static QDateTime periodStart(const QDate& start);
    static QDateTime periodEnd(const QDate& end);

    // Closes the dataset, gives it this statement and parameters, and opens it
    // for reading forward.
    void applyTo(fb::Dataset& dataset) const;
};

} // namespace airing
