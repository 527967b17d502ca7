#pragma once

#include "airing/ProofSelection.h"

#include <QString>

namespace airing {

// Which of the twelve templates of the Relatorios folder prints a proof.
class ProofTemplate {
public:
    // The file name, e.g. "RP_IrrBreakCliente.rtm". "Localizar por" counts
    // only while "Cliente" is ticked.
    static QString fileName(const ProofSelection& selection);
    // The file under the program folder's Relatorios folder, found without
    // regard to letter case.
    static QString path(const QString& programFolder, const ProofSelection& selection);
};

} // namespace airing
