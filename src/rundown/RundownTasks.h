#pragma once

#include <QStringList>

namespace rundown {

// The run of BREAKS and of BREAKROTEIROAUTOMATICO: connection module, data
// module and window, then the event loop. Returns the exit status.
int runBreaks(const QStringList& arguments);
int runBreakRoteiroAutomatico(const QStringList& arguments);

} // namespace rundown
