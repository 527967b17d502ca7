#pragma once

#include <QStringList>

namespace housekeeping {

// The runs of the housekeeping tasks. Each returns the exit status.

// DELETECOMERCIAIS: connection module, data module and window, then the event loop.
int runDeleteComerciais(const QStringList& arguments);
// MANUTENCAOIRRADIACAO: connection module, data module and window, then the event loop.
int runManutencaoIrradiacao(const QStringList& arguments);
// ATUALIZAAUDIO: only its window; the scripts open their own connections.
int runAtualizaAudio(const QStringList& arguments);
// FECHAADM: ends every running administration program during start-up; no window.
int runFechaAdm(const QStringList& arguments);

} // namespace housekeeping
