#pragma once

#include <QStringList>

namespace library {

// The runs of GERATXTVINHETAS and MOVEROBSOLETOS: connection module, data
// module and window, then the event loop. Return the exit status.
int runGeraTxtVinhetas(const QStringList& arguments);
int runMoveObsoletos(const QStringList& arguments);

} // namespace library
