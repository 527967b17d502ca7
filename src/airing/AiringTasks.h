#pragma once

#include <QStringList>

namespace airing {

// IRRADIACAO: the connection module, the data module and the search window,
// which is the main window; closing it ends the run.
int runIrradiacao(const QStringList& arguments);

} // namespace airing
