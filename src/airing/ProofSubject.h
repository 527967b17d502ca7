#pragma once

#include "airing/ProofSelection.h"

#include <QString>

namespace airing {

// The subject of a proof's document: the contract with its client, or the
// device name, and the period it covers, e.g.
// "Contrato 1040 - Padaria; período de 01/11/2026 a 30/11/2026".
class ProofSubject {
public:
    static QString of(const ProofSelection& selection);
};

} // namespace airing
